#pragma once
// A canvas that holds a daily reward panel ("dailyReward"): the panel shows
// when the home's daily check finds a reward waiting (DailyRewardReady) and
// when its button "dron" is pressed.
#include <string>

#include "engine/core/class_info.h"

namespace game {

class CanvasHeadManager : public eng::ComponentOf<CanvasHeadManager> {
public:
    static constexpr const char* kClassName = "CanvasHeadManager";
    static void describe(eng::ClassBuilder<CanvasHeadManager>& b);

    void DailyRewardReady();
    void PressedButton(const std::string& name);
};

}  // namespace game
