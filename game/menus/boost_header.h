#pragma once
// The boost tab of the home shop page: four boosters (magnet "e1", shield
// "e2", clock "e3", double coins "e4"), each raised one level at a time for
// coins, up to level 5. The run reads the same levels, so a bought level
// makes that booster last longer from the next run on.
//
//   items/i/0/imge/levels/0..4   the level dots, lit with `yllw`
//   items/i/0/imge/gift          the price tag ("txt", coin icon "icn")
//   items/i/0/tch                the buy button (a relay sending "i" here)
//   gold/txt                     the coins, wrnng the not-enough notice
//
// A purchase writes "gold" and the level at once, tells the home canvas
// (UpdateAssets) and plays the hit marker on the new dot; the marker's end
// (SetTaken) redraws the item. Until then that item takes no second press,
// so a double tap buys one level.
#include <string>
#include <vector>

#include "engine/core/class_info.h"

namespace game {

class BoostHeader : public eng::ComponentOf<BoostHeader> {
public:
    static constexpr const char* kClassName = "BoostHeader";
    static void describe(eng::ClassBuilder<BoostHeader>& b);

    static constexpr int kItems = 4;
    static constexpr int kMaxLevel = 5;

    eng::ObjRef items;   // the four booster items "0".."3"
    eng::ObjRef movies;  // the purchase sparkle, copied under the item
    eng::ObjRef hitit;   // the level-hit marker (BoostHitHead)
    eng::SpriteRef yllw;    // a lit level dot
    eng::SpriteRef maxtex;  // the price tag of a booster at its top level
    int pressedId = -1;        // item of the last purchase
    std::vector<int> prices;   // prices[L]: from level L to L + 1

    // The coins for the next level from `level` (0 past the top).
    static int priceOf(int level);
    // The price tags' and the counter's text: 1,000 and up split by commas.
    static std::string IntToString(int value);
    // The profile key of item i's level ("e1".."e4").
    static std::string levelKey(int item);

    void awake() override { fillPrices(); }

    void PressedButton(const std::string& name);
    void SetTaken();
    void SetContents();
    void ShowWarning(int k);

private:
    void fillPrices();
    int levelOf(int item) const;
    int priceAt(int level) const;
    eng::GameObject* item(int i) const;
    float portraitShift(int k) const;
    void BuyBox(int i);
    void SetItemContent(int i);
    void drawGold();
    void playMovie(eng::GameObject* at);
    void placeHit(int i, int level);
    bool hitPlaying(int i) const;
};

}  // namespace game
