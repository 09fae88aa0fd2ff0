#pragma once
// The run's journal: what a run has earned so far, kept in the profile while
// it rides, so a run cut short by the program dying (a crash, a kill, a power
// cut) is not lost. The run's end stores the run as usual and clears the
// journal in the same write; leaving the run scene (the home button) clears
// it too, since such a run is not stored. A journal found when the game
// starts is a run that died: it is credited once, as its end would have
// credited it, and cleared in the same write.
//
// What is journalled and credited: the run's coins (to "gold" and "ttlgld")
// and its score (to "record" when it beats it). Tickets and pizza are saved
// the moment they are picked up and need no journal; the multiplier level,
// achievements and missions move only on the results screen and are not
// credited.
//
// The journal is "runjrnl", the semicolon list "score;coins;". It is written
// every ten seconds of riding and when the ride stops (a crash), and only
// when it changed: six small writes a minute at most.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/class_info.h"

namespace eng {
class KeyValueStore;
}

namespace game {

inline constexpr const char* kRunJournalKey = "runjrnl";

class RunJournal : public eng::ComponentOf<RunJournal> {
public:
    static constexpr const char* kClassName = "RunJournal";
    static void describe(eng::ClassBuilder<RunJournal>& b);

    static constexpr int kEveryFrames = 600;

    void update() override;
    void onDestroy() override;

private:
    void write();

    std::string written_;
    std::vector<int> entry_ = {0, 0};  // score and coins, filled in place at every write
    bool stored_ = false;  // the run's end stored it: nothing more to journal
    bool wasRiding_ = false;
    int frames_ = 0;
};

// Clears the journal; the run's end calls it in the batch that stores the run.
void clearRunJournal(eng::KeyValueStore& store);

// Credits a run that died, once; the note to tell, or nothing when there was none.
std::optional<std::string> creditUnfinishedRun(eng::KeyValueStore& store);

}  // namespace game
