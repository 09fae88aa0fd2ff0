// The end of a run stores its record and coins in one transaction, and the
// achievements' totals after it in another: a process killed between the two
// keeps what the run had already stored, and the achievements miss only this
// run's counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/progression/recording_store.h"
#include "tests/progression/support/run_end.h"

namespace {

TEST(RunStoreOrder, TheRecordAndCoinsLandBeforeTheAchievements) {
    progtest::RecordingStore store;
    progtest::EndingRun run;
    std::string error;
    ASSERT_TRUE(run.start(store, error)) << error;
    store.reset();
    ASSERT_TRUE(run.crash(error)) << error;
    run.untilAchievementsStored(store);

    const auto at = [&](const std::string& key) {
        const auto it = std::find_if(store.writes.begin(), store.writes.end(), [&](const auto& w) { return w.first == key; });
        return it == store.writes.end() ? std::pair<std::string, int>{"", 0} : *it;
    };
    const auto gold = at("gold");
    const auto record = at("record");
    const auto coinsAch = at("achvmt0");
    ASSERT_FALSE(gold.first.empty()) << "the run stored no coins";
    ASSERT_FALSE(coinsAch.first.empty()) << "the run stored no achievements";
    EXPECT_EQ(record.second, gold.second) << "the record and the coins in one transaction";
    EXPECT_GT(gold.second, 0);
    EXPECT_GT(coinsAch.second, gold.second) << "the achievements in a later transaction";
    EXPECT_EQ(at("achvmt3").second, coinsAch.second) << "all the run's achievement totals together";
    EXPECT_EQ(store.getString("achvmt0"), "0;30;100;20;");
    EXPECT_EQ(store.getInt("gold"), 30);
}

}  // namespace
