// A game killed (SIGKILL) after the end of a run has stored the run's record
// and coins, and before or while the achievements' totals are saved, keeps
// everything the run stored; the achievements hold the run's totals whole or
// not at all, and never arrive before the run's own store. The helper process
// kills itself right after the K-th transaction from the crash, for each K
// until the run's end has stored everything.
#include <gtest/gtest.h>
#include <signal.h>

#include <sstream>
#include <string>

#include "engine/store/sqlite_store.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(RunEndKill, AKillBetweenTheRunsEndAndTheAchievementsLosesNothingStored) {
    bool killedBetween = false, finished = false;
    for (int k = 1; k <= 12 && !finished; ++k) {
        SCOPED_TRACE("killed after transaction " + std::to_string(k));
        lrtest::TempDir dir;
        const std::string profile = dir.file("p.db");
        const std::string errors = dir.file("err.txt");
        {
            lrtest::ChildProcess g({LR_RUN_END_WRITER, profile, std::to_string(k)}, errors);
            std::string line;
            finished = g.readLine(line) && line == "done";
            EXPECT_EQ(g.wait(), finished ? 0 : 128 + SIGKILL) << lrtest::readFile(errors);
        }
        std::ostringstream messages;
        std::string error;
        auto store = eng::SqliteStore::open(profile, messages, error);
        ASSERT_TRUE(store) << error;
        const int gold = store->getInt("gold");
        const std::string coinsAch = store->getString("achvmt0");
        EXPECT_TRUE(gold == 0 || gold == 30) << gold;
        EXPECT_EQ(gold == 30, store->getInt("record") > 0) << "the record and the coins land together";
        if (!coinsAch.empty()) {
            EXPECT_EQ(coinsAch, "0;30;100;20;") << "the run's totals whole";
            EXPECT_EQ(gold, 30) << "the achievements came before the run's own store";
            EXPECT_FALSE(store->getString("achvmt3").empty()) << "all the run's achievement totals together";
        } else if (gold == 30) {
            killedBetween = true;
        }
    }
    EXPECT_TRUE(finished) << "the run's end never stored everything";
    EXPECT_TRUE(killedBetween) << "no kill fell between the run's store and the achievements";
}

}  // namespace
