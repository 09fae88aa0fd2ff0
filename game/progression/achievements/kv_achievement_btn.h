#pragma once
// The home screen's achievements button ("arch"): whenever the home screen
// shows it, it brings the records that the home counts up to date (the best
// multiplier level for ids 1, 9 and 12, the high score for id 5), counts the
// levels waiting to be taken (`achCompCnt`) and shows its badge while any
// wait.
#include <array>

#include "engine/core/class_info.h"
#include "game/progression/achievements/achievement_table.h"

namespace game {

class KvAchievementBtn : public eng::ComponentOf<KvAchievementBtn> {
public:
    static constexpr const char* kClassName = "KvAchievementBtn";
    static void describe(eng::ClassBuilder<KvAchievementBtn>& b);

    eng::ObjRef rcvr;  // hears PressedButton with the button's name
    std::array<int, ach::kCount> achLvls{};
    std::array<int, ach::kCount> achgoal{};
    std::array<int, ach::kCount> achLmt{};
    std::array<int, ach::kCount> achGfts{};

    void onEnable() override;

    void CheckWarnings();
    void CheckEffect();
    void SetAction();
};

}  // namespace game
