#pragma once
// The classic main menu's daily task panel: it shows the word of the day
// ("wordofday", or the lower-case "word" when that is empty) under a line
// saying what to do with it; its closing clip ends with GoneMe, which hides
// the panel and gives the menu back (GoneDailyTask to the parent).
#include "engine/core/class_info.h"

namespace game {

class DailyTaskHead : public eng::ComponentOf<DailyTaskHead> {
public:
    static constexpr const char* kClassName = "DailyTaskHead";
    static void describe(eng::ClassBuilder<DailyTaskHead>& b);

    void onEnable() override;
    void GoneMe();
};

}  // namespace game
