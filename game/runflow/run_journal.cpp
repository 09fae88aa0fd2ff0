/*
 * Keeps one stored string in step with the ride. Each update first compares the stored string with
 * the last one written here; a difference means the run's end has cleared it, and journalling
 * stops for good. Otherwise score and coins are written at intervals and when riding stops. A
 * string left behind is paid out by creditUnfinishedRun, which has to happen before a new run's
 * first update.
 */
#include "game/runflow/run_journal.h"

#include "engine/runtime.h"
#include "engine/store/key_value_store.h"
#include "game/core/class_values.h"
#include "game/core/saturating.h"
#include "game/core/semicolon_list.h"

namespace game {
namespace {

constexpr int kRiding = 0;
constexpr int kShielded = -4;

}  // namespace

void RunJournal::describe(eng::ClassBuilder<RunJournal>&) {}

void RunJournal::update() {
    if (stored_) return;
    eng::KeyValueStore& store = rt().store();
    // written_ starts empty, so a leftover journal would count as a difference here and end this
    // run's journalling at once.
    if (!store.stringIs(kRunJournalKey, written_)) {
        stored_ = true;  // the run's end cleared it
        return;
    }
    const int runtype = rt().context<ClassValues>().runtype;
    const bool riding = runtype == kRiding || runtype == kShielded;
    // frames_ counts riding frames only; the second half catches the single frame on which riding
    // stops.
    if ((riding && ++frames_ >= kEveryFrames) || (wasRiding_ && !riding)) write();
    wasRiding_ = riding;
}

void RunJournal::write() {
    frames_ = 0;
    const ClassValues& v = rt().context<ClassValues>();
    entry_[0] = v.point;
    entry_[1] = v.collect;
    const std::string text = joinList(entry_);
    // A negative value is not written, so the last good entry stays in the store.
    if (text == written_ || v.collect < 0 || v.point < 0) return;
    rt().store().setString(kRunJournalKey, text);
    written_ = text;
}

void RunJournal::onDestroy() {
    if (!stored_ && !written_.empty()) clearRunJournal(rt().store());
}

void clearRunJournal(eng::KeyValueStore& store) {
    if (!store.getString(kRunJournalKey).empty()) store.setString(kRunJournalKey, "");
}

std::optional<std::string> creditUnfinishedRun(eng::KeyValueStore& store) {
    const std::string journal = store.getString(kRunJournalKey);
    if (journal.empty()) return std::nullopt;
    const std::vector<int> run = parseIntList(journal, 2);
    const int score = run[0] > 0 ? run[0] : 0;
    const int coins = run[1] > 0 ? run[1] : 0;
    // Payment and clearing share one batch: a credit stored without the clearing would be paid
    // again at the next start. With "120;35;" and a record of 100, the record becomes 120 and both
    // coin totals grow by 35.
    eng::StoreBatch credit(store);
    if (score > store.getInt("record")) store.setInt("record", score);
    store.setInt("gold", addSaturated(store.getInt("gold"), coins));
    store.setInt("ttlgld", addSaturated(store.getInt("ttlgld"), coins));
    store.setString(kRunJournalKey, "");
    return "profile: the last run ended without being stored; credited its " + std::to_string(coins) +
           " coins and score " + std::to_string(score);
}

}  // namespace game
