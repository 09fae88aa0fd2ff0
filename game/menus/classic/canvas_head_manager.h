#pragma once
// Opens the daily pages of the canvas it sits on: the daily button ("dron",
// from a ButtonHeader relay) and the daily-reward check (DailyRewardReady)
// both show its child "dailyReward" on the word page. A "mainmenu" child,
// when the canvas holds one, hides while the pages show; the pages' own
// close button gives it back.
#include <string>

#include "engine/core/class_info.h"

namespace game {

class CanvasHeadManager : public eng::ComponentOf<CanvasHeadManager> {
public:
    static constexpr const char* kClassName = "CanvasHeadManager";
    static void describe(eng::ClassBuilder<CanvasHeadManager>& b);

    void PressedButton(const std::string& name);
    void DailyRewardReady();
};

}  // namespace game
