// The run's journal: a run the program dies in is credited at the next start,
// once; a run stored at its end, or left from the pause, is never credited
// twice or at all.
#include <gtest/gtest.h>

#include <string>

#include "game/runflow/run_journal.h"
#include "tests/runflow/runflow_fixture.h"

namespace {

class RunJournalTest : public runflowtest::RunFlowFixture {
protected:
    void SetUp() override { store.setInt("kvbirth", 1); }  // a profile the home screen has set up

    // The program dies: the profile stays as the last write left it, and
    // nothing of the run's scene gets to run again.
    void dieAndRestart(int scene) {
        const eng::MemoryStore left = store;
        session.reset();
        store = left;
        startSession(scene, seed);
    }
};

TEST_F(RunJournalTest, ARunTheProgramDiesInIsCreditedOnceAtTheNextStart) {
    store.setInt("gold", 100);
    store.setInt("ttlgld", 1000);
    store.setInt("record", 50);
    startRun();
    values().collect = 600;
    step(game::RunJournal::kEveryFrames);
    const std::string journal = store.getString(game::kRunJournalKey);
    ASSERT_NE(journal, "");
    EXPECT_EQ(journal, std::to_string(values().point) + ";600;");
    const int score = values().point;

    dieAndRestart(0);
    EXPECT_EQ(store.getInt("gold"), 700);
    EXPECT_EQ(store.getInt("ttlgld"), 1600);
    EXPECT_EQ(store.getInt("record"), score > 50 ? score : 50);
    EXPECT_EQ(store.getString(game::kRunJournalKey), "");
    dieAndRestart(0);
    EXPECT_EQ(store.getInt("gold"), 700) << "credited once";
}

TEST_F(RunJournalTest, ARunStoredAtItsEndIsNotCreditedAgain) {
    store.setInt("gold", 40);
    startRun();
    values().collect = 25;
    step(game::RunJournal::kEveryFrames);
    ASSERT_NE(store.getString(game::kRunJournalKey), "");
    crash(300, 25);
    ASSERT_TRUE(stepUntil([&] { return resultsShown(); }, kOfferFrames + kCountdownFrames));
    EXPECT_EQ(store.getInt("gold"), 65);
    EXPECT_EQ(store.getString(game::kRunJournalKey), "");
    step(game::RunJournal::kEveryFrames * 2);  // the results screen journals nothing more
    dieAndRestart(0);
    EXPECT_EQ(store.getInt("gold"), 65);
}

TEST_F(RunJournalTest, ARunLeftForTheHomeScreenIsNotCredited) {
    store.setInt("gold", 40);
    startRun();
    values().collect = 25;
    step(game::RunJournal::kEveryFrames);
    ASSERT_NE(store.getString(game::kRunJournalKey), "");
    eng::DataError err;
    ASSERT_TRUE(rt().loadSceneNow(0, err)) << err.str();  // as the pause's home button does
    EXPECT_EQ(store.getString(game::kRunJournalKey), "");
    dieAndRestart(0);
    EXPECT_EQ(store.getInt("gold"), 40);
}

TEST_F(RunJournalTest, AMinuteOfRidingWritesTheJournalAFewTimesOnly) {
    startRun();
    int writes = 0;
    std::string last = store.getString(game::kRunJournalKey);
    for (int frame = 0; frame < 3600; ++frame) {
        values().collect = frame / 10;  // a coin every few frames
        step();
        if (store.getString(game::kRunJournalKey) != last) ++writes;
        last = store.getString(game::kRunJournalKey);
    }
    EXPECT_GE(writes, 5);
    EXPECT_LE(writes, 6);
}

TEST(RunJournalCredit, AnUnreadableJournalCreditsNothingAndIsCleared) {
    for (const char* journal : {"junk", "5;-40;", "-5;abc;", ";;"}) {
        eng::MemoryStore store;
        store.setInt("gold", 10);
        store.setString(game::kRunJournalKey, journal);
        ASSERT_TRUE(game::creditUnfinishedRun(store)) << journal;
        EXPECT_EQ(store.getInt("gold"), 10) << journal;
        EXPECT_EQ(store.getString(game::kRunJournalKey), "") << journal;
    }
}

}  // namespace
