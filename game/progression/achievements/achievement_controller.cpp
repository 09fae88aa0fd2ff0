/*
 * Tracks achievement progress during a run and keeps the stored records in step. awake copies the
 * records into arrays and clears the run's pickup counters; update then compares stored progress
 * plus the run's counts with each limit, saving and announcing those reached. SaveAchValues adds
 * the unfinished remainder once and thereby ends the checks. The word of the day runs beside this,
 * with its own stored letter count and a board that also carries notices while it is shown.
 */
#include "game/progression/achievements/achievement_controller.h"

#include <algorithm>
#include <vector>

#include "engine/runtime.h"
#include "engine/store/key_value_store.h"
#include "game/core/class_values.h"
#include "game/core/saturating.h"
#include "game/progression/daily/word_of_day.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

void AchievementController::describe(eng::ClassBuilder<AchievementController>& b) {
    b.field("chckTime", &AchievementController::chckTime);
    b.field("savendata", &AchievementController::savendata);
    b.message<&AchievementController::ResetValues>("ResetValues");
    b.message<&AchievementController::CheckDayWord>("CheckDayWord");
    b.message<&AchievementController::WordTaked>("WordTaked");
    b.message<&AchievementController::SaveAchValues>("SaveAchValues");
    b.message<&AchievementController::SaveWordAchs>("SaveWordAchs");
}

void AchievementController::awake() {
    load();
    savendata = 0;
    ResetValues();
}

void AchievementController::start() { CheckDayWord(); }

// Clears only the four pickup counters; collect and point, which runCount also reads, are left
// alone.
void AchievementController::ResetValues() {
    ClassValues& v = rt().context<ClassValues>();
    v.magCount = v.gmpCount = v.smpCount = v.lttrCount = 0;
}

void AchievementController::load() {
    const eng::KeyValueStore& s = rt().store();
    for (int i = 0; i < ach::kCount; ++i) {
        const ach::Record r = ach::readRecord(s, i);
        const auto k = static_cast<std::size_t>(i);
        achLvls[k] = r.level;
        achgoal[k] = r.progress;
        achLmt[k] = r.limit;
        achGfts[k] = r.gift;
        // 1 marks a record already at its limit, so it is neither announced nor added to again in
        // this run.
        achIds[k] = r.progress >= r.limit ? 1 : 0;
    }
}

ach::Record AchievementController::record(int id) const {
    const auto k = static_cast<std::size_t>(id);
    return {achLvls[k], achgoal[k], achLmt[k], achGfts[k]};
}

void AchievementController::store(int id) { ach::writeRecord(rt().store(), id, record(id)); }

void AchievementController::update() {
    // After the save achgoal already includes this run's counts, so a further check would add them
    // twice.
    if (savendata != 0) return;
    if (++chckTime < kCheckEvery) return;
    chckTime = 0;
    check();
}

int AchievementController::runCount(int id) const {
    const ClassValues& v = rt().context<ClassValues>();
    switch (ach::countsOf(id)) {
        case ach::Counts::Coins: return v.collect;
        case ach::Counts::Letters: return v.lttrCount;
        case ach::Counts::TotalScore: return v.point;
        case ach::Counts::Magnets: return v.magCount;
        case ach::Counts::DoubleScore: return v.smpCount;
        case ach::Counts::DoubleCoins: return v.gmpCount;
        default: return 0;
    }
}

// The high score counts the score of this run alone; the others add it to
// the stored progress.
void AchievementController::check() {
    // achgoal holds the progress from before the run, because runCount returns the whole run's
    // total each time. With 80 stored and a limit of 100, a count of 15 gives 95 and waits; a
    // count of 20 reaches 100, is stored and announced.
    const ClassValues& v = rt().context<ClassValues>();
    for (int i = 0; i < ach::kCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (achIds[k] != 0) continue;
        int value = 0;
        if (ach::countsOf(i) == ach::Counts::HighScore) value = v.point;
        else if (runCount(i) > 0) value = achgoal[k] + runCount(i);
        if (value < achLmt[k]) continue;
        // Progress stops at the limit, so any excess from the run is dropped.
        achgoal[k] = achLmt[k];
        achIds[k] = 1;
        store(i);
        announce(i, achLmt[k]);
    }
}

void AchievementController::announce(int id, int limit) {
    const eng::MessageArg data{std::vector<int>{id, limit}};
    eng::GameObject* board = object().child("word");
    // The notice goes to the word board while that is on screen, otherwise to the separate bar, so
    // only one of them shows it.
    if (panels::shown(board)) eng::send(board, "SetAchBar"_n, data);
    else eng::send(object().child("achok"), "SetAchBar"_n, data);
}

// Once per run: at its end, or when the player leaves from the pause panel.
// All fifteen records land in one write.
void AchievementController::SaveAchValues() {
    // A second call would add the same run again: 80 + 15 is saved as 95, and repeating it would
    // give 110, cut to 100.
    if (savendata == 1) return;
    eng::KeyValueStore& s = rt().store();
    {
        eng::StoreBatch batch(s);
        for (int i = 0; i < ach::kCount; ++i) {
            // A high score does not add up over runs, so a score short of the limit leaves no
            // partial progress.
            if (ach::countsOf(i) == ach::Counts::HighScore) continue;
            const auto k = static_cast<std::size_t>(i);
            if (achIds[k] != 0) continue;  // already saved at its limit
            const int add = runCount(i);
            if (add <= 0) continue;
            achgoal[k] = std::min(achgoal[k] + add, achLmt[k]);
            store(i);
        }
    }
    savendata = 1;
}

// Word progress is counted per call, not per run, so it is read fresh from the store and has no
// savendata guard; achgoal is then updated to match.
void AchievementController::SaveWordAchs() {
    eng::KeyValueStore& s = rt().store();
    eng::StoreBatch batch(s);
    for (int i = 0; i < ach::kCount; ++i) {
        if (ach::countsOf(i) != ach::Counts::Words) continue;
        ach::Record r = ach::readRecord(s, i);
        ++r.progress;
        ach::writeRecord(s, i, r);
        const auto k = static_cast<std::size_t>(i);
        achgoal[k] = r.progress;
    }
}

void AchievementController::CheckDayWord() {
    const eng::KeyValueStore& s = rt().store();
    const std::string word = s.getString("wordofday");
    eng::GameObject* board = object().child("word");
    // The board appears only while letters of the word are still to be collected.
    if (s.getInt("useword") < daily::letterCount(word)) panels::show(board);
}

void AchievementController::WordTaked() {
    eng::KeyValueStore& s = rt().store();
    const int letters = daily::letterCount(s.getString("wordofday"));
    if (s.getInt("useword") >= letters) return;  // a complete word takes no more letters
    s.setInt("useword", addSaturated(s.getInt("useword"), 1));
    panels::play(object().child("word"), "move"_n);
}

}  // namespace game
