#pragma once
// The home shop page: its two tabs, the coin packs ("pack") and the boosters'
// upgrades ("boost", BoostHeader). The page opens on the coin packs every
// time; the boost tab tells it when coins are short (PlayEnough) and the
// page plays its "not enough" sound.
//
//   downbar/shp/head, downbar/boost/head   the tabs' pictures (dbtns[0]
//                                          normal, dbtns[1] selected)
//   pack/scroller/group                    the items: "bonus" (bg/price,
//                                          bg/click), "frcn"/head (the
//                                          free-coin video), "0"/"0" (the
//                                          gift video), "0"/"1", "0"/"2",
//                                          "1"/"3", "1"/"4", "1"/"5" (the
//                                          packs, each with head/price)
//   pack/notice                            what became of a purchase that
//                                          was not made (cancelled, failed)
//
// A pack's button asks the store object (`kvinapp`) for the purchase; the
// coins come only when the store approves it and calls back (the Bought*
// calls). The two videos pay 2,500 coins when their reward arrives
// (shopVideoState 4 for the gift video, 2 for the free-coin video).
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/core/resource_refs.h"
#include "engine/time/routines.h"

namespace game {

struct ClassValues;
struct CoinPack;
class TextKey;

class ShopHeadManager : public eng::ComponentOf<ShopHeadManager> {
public:
    static constexpr const char* kClassName = "ShopHeadManager";
    static void describe(eng::ClassBuilder<ShopHeadManager>& b);

    static constexpr int kPacksTab = 0;
    static constexpr int kBoostTab = 1;
    static constexpr int kVideoCoins = 2500;
    static constexpr int kCoinKind = 0;
    static constexpr int kPizzaKind = 1;

    std::vector<eng::ObjRef> movies;    // effect templates: [0] coins, [1] pizza
    eng::ObjRef kvinapp;                // the store object
    std::vector<eng::SpriteRef> dbtns;  // tab pictures: [0] normal, [1] selected
    eng::CompRef<eng::AudioSource> hfx;
    eng::SoundRef clp;  // the boost tab opening
    eng::SoundRef nog;  // not enough coins
    int btnType = kPacksTab;
    std::vector<std::string> localprice;  // the store's display prices
    eng::ObjRef moviehead;                // where the next effect shows

    void start() override;
    void onEnable() override;
    void update() override;

    void PressedButton(const std::string& name);
    void PlayEnough();
    void SetLocalPrices(const std::vector<std::string>& prices);
    void SetBonusOfferType();
    void BoughtGoldProduct1() { boughtPack("1"); }
    void BoughtGoldProduct2() { boughtPack("2"); }
    void BoughtGoldProduct3() { boughtPack("3"); }
    void BoughtGoldProduct4() { boughtPack("4"); }
    void BoughtGoldProduct5() { boughtPack("5"); }
    void BoughtBonusOffer();
    void PurchaseCancelled();
    void PurchaseFailed();

private:
    ClassValues& values() const;
    eng::GameObject* group(const char* item) const;
    void showPacks();
    void showBoosts();
    void setTabs(int selected);
    void boughtPack(const char* button);
    void grantVideo(const char* item, float x);
    void PlayMovie(float x, int kind);
    void showNotice(const TextKey& text);
    eng::Routine bonusPizza();
};

}  // namespace game
