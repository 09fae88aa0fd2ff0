#pragma once
// The home screen's daily button ("gift"): its badge "head"/"war" and glow
// "zn" show while a day's gift or the word's gift can be taken. It looks
// whenever the home screen shows it (so a gift taken on the pages clears it)
// and once more in the first 30 seconds after midnight. Looking also moves
// the word of the day on when the calendar day changed.
#include "engine/core/class_info.h"

namespace game {

class DayButtonOnMain : public eng::ComponentOf<DayButtonOnMain> {
public:
    static constexpr const char* kClassName = "DayButtonOnMain";
    static void describe(eng::ClassBuilder<DayButtonOnMain>& b);

    static constexpr int kClockEvery = 11;

    eng::ObjRef sender;  // hears PressedButton with the button's name
    int timer = 0;
    int midnightDone = 0;

    void onEnable() override;
    void update() override;

    void CheckWarnings();
    void CheckEffect();
    void SetAction();
};

// Shows a home button's badge ("head"/"war", the wobble of "head"/"icon")
// and its glow "zn" while something waits.
void showHomeBadge(eng::GameObject& button, bool waiting);

}  // namespace game
