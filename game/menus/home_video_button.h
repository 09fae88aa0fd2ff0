#pragma once
// The home video button ("mainmenu"/"right"/"video"): a press sends
// PressedButton with its name to `sender`. It shows what the next video
// pays, by the day's count "hgftvdyc": 250 pizza for the first and the third
// video of a day, 2,000 coins for every other one. The day check runs when
// the button is drawn: on a new day of the year the count starts again.
//
//   head/maske/g0, g1   the gift's pictures, each with its amount "n"
//   head/load           the waiting sign while no video is loaded
//   head/click          the click area
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/resource_refs.h"

namespace game {

class HomeVideoButton : public eng::ComponentOf<HomeVideoButton> {
public:
    static constexpr const char* kClassName = "HomeVideoButton";
    static void describe(eng::ClassBuilder<HomeVideoButton>& b);

    eng::ObjRef sender;
    std::vector<eng::SpriteRef> dimges;  // [0] pizza, [1] coins
    int hvgt = -1;                       // the count last drawn

    // What the video with the day's count `count` pays.
    static bool paysPizza(int count) { return count == 0 || count == 2; }
    static constexpr int kPizzaGift = 250;
    static constexpr int kCoinGift = 2000;

    void onEnable() override;
    void SetAction();
    void SetAdContent();
    void CheckAdReady();
    void SetContent();
};

}  // namespace game
