#pragma once
// The shop scene (scene 3): three pages behind tabs, the boosters ("items":
// each booster "e1".."e5" a bar of five segments, raised one level per
// rewarded video), the free coins ("coins": a pizza or 1,000 coins for a
// video, and the coin-pizza exchange) and the store ("shop": the coin
// packs). "shoppage" 1 opens it on the free coins, anything else on the
// boosters. A page change plays the closing clip of the page shown ("bgo",
// "cgo", "sgo"), whose end calls WhichPage to open the new one ("boost",
// "coins", "store"; their start calls SetBoostPage, SetCoinsPage,
// SetStorePage).
//
//   ups/gold/txt, ups/pizza/txt     the counters
//   downs/boost|coins|shop|home     the tabs (picture "head", text "txt")
//   items/bg/cap/txt, coins/..., shop/...   the page titles
//
// A video upgrade asks for the shop's free-coin video; its reward
// (shopVideoState 2) becomes the scene's shopSceneVideo 4, and the grant
// follows in the next frame. Escape presses "home" (BackKey).
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"

namespace game {

struct ClassValues;
class TextKey;

class ShopSceneController : public eng::ComponentOf<ShopSceneController> {
public:
    static constexpr const char* kClassName = "ShopSceneController";
    static void describe(eng::ClassBuilder<ShopSceneController>& b);

    static constexpr int kBoostPage = 1;
    static constexpr int kCoinsPage = 2;
    static constexpr int kStorePage = 3;
    static constexpr int kBoosters = 5;
    static constexpr int kMaxLevel = 5;
    static constexpr int kVideoCoins = 1000;
    static constexpr int kExchangePizza = 5;
    static constexpr int kExchangeCoins = 5000;
    // powerId values beyond the boosters 1..5.
    static constexpr int kCoinGrant = 10;
    static constexpr int kPizzaGrant = 11;

    eng::CompRef<eng::AudioSource> yupi;  // every grant
    eng::CompRef<eng::AudioSource> bend;  // page changes
    eng::ObjRef boosts;                   // the bar groups e1..e5
    int pageId = kBoostPage;
    int lan = 0;
    int gcnt = 0;
    int pcnt = 0;
    int setbosster = 0;
    int powerId = 0;

    void start() override;
    void update() override;

    void PressedButton(const std::string& name);
    void UpgradeBooster(int n);
    void UpgradeFreeCoin(int kind);
    void WhichPage();
    void SetBoostPage();
    void SetCoinsPage();
    void SetStorePage();
    void SetHaven();

private:
    ClassValues& values() const;
    std::string_view text(const TextKey& key) const;
    void changePage(int page);
    void SetDefImage();
    void tabPicture(int page, bool selected);
    void drawLevel(int n, int level);
    void grant();
    void requestVideo(int power);
};

}  // namespace game
