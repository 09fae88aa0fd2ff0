#pragma once
// The achievements' counting during a run, on the in-run canvas ("hud").
// It loads the fifteen records when it comes alive, looks every 101st frame
// whether the run has already reached a limit (it saves that level at once
// and announces it), and adds the run's totals once when the run is stored
// (SaveAchValues). It also counts the letters of the word of the day
// (WordTaked from the rider's pickup) and shows the letters board "word"
// while the word is not complete.
//
// A reached level is announced on "word" while the board shows, else on
// the notice bar "achok" (AchInfoBar), so a completed word does not silence
// the notices.
#include <array>

#include "engine/core/class_info.h"
#include "game/progression/achievements/achievement_table.h"

namespace game {

class AchievementController : public eng::ComponentOf<AchievementController> {
public:
    static constexpr const char* kClassName = "AchievementController";
    static void describe(eng::ClassBuilder<AchievementController>& b);

    static constexpr int kCheckEvery = 101;

    std::array<int, ach::kCount> achIds{};   // 1: at its limit, not counted again this run
    std::array<int, ach::kCount> achLvls{};
    std::array<int, ach::kCount> achgoal{};
    std::array<int, ach::kCount> achLmt{};
    std::array<int, ach::kCount> achGfts{};
    int chckTime = 0;
    int savendata = 0;

    void awake() override;
    void start() override;
    void update() override;

    void ResetValues();
    void CheckDayWord();
    void WordTaked();
    void SaveAchValues();
    void SaveWordAchs();

private:
    void load();
    void check();
    // What the run adds to an achievement's progress (0 for those counted at home).
    int runCount(int id) const;
    ach::Record record(int id) const;
    void store(int id);
    void announce(int id, int limit);
};

}  // namespace game
