// The fifteen achievements' table: starting records, the rows of each level,
// captions and the run's notices, and taking a level.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/document.h"
#include "engine/store/memory_store.h"
#include "game/core/text_catalogue.h"
#include "game/progression/achievements/achievement_table.h"
#include "tests/progression/recording_store.h"

namespace {

using namespace game::ach;

// Checks the achievement table and the calls that read and change its records in a store. A record
// is text with four fields: level, count, limit and gift. ensureRecord writes the starting one,
// levelRow gives the limit and gift of a level, caption and notice put a limit into words, and
// takeLevel pays the gift and moves the record on to the next level's row.
TEST(AchievementTable, TheStartingRecordsAreStoredAsTheGameWritesThem) {
    const char* starts[kCount] = {"0;0;100;20;",  "0;0;5;100;",  "0;0;25;25;",   "0;0;10000;250;", "0;0;25;20;",
                                  "0;0;5000;250;", "0;0;30;20;", "0;0;5;30;",    "0;0;40;20;",     "0;0;20;500;",
                                  "0;0;2000;20;", "0;0;50;50;",  "0;0;50;50;",   "0;0;50000;500;", "0;0;10;50;"};
    eng::MemoryStore store;
    for (int id = 0; id < kCount; ++id) {
        ensureRecord(store, id);
        EXPECT_EQ(store.getString("achvmt" + std::to_string(id)), starts[id]) << id;
    }
    // An id outside the table still gets a usable record instead of an empty one.
    const Record unknown = startRecord(20);
    EXPECT_EQ(unknown.limit, 20);
    EXPECT_EQ(unknown.gift, 50);
}

TEST(AchievementTable, LevelFiveKeepsLevelFourAndOddLevelsReadAsLevelZero) {
    struct Case {
        int id, level, limit, gift;
    };
    // Achievement 0 reads 100 and 20 at levels 6 and -1, as in its starting record, while level 5
    // repeats the 1000 and 50 of level 4. Id 99 shows that unknown ids have levels too: 60 and 60
    // at level 2, against the 20 and 50 an unknown id starts with.
    const Case cases[] = {{0, 1, 250, 30},   {0, 4, 1000, 50},  {0, 5, 1000, 50},  {0, 6, 100, 20},
                          {0, -1, 100, 20},  {13, 3, 350000, 1500}, {14, 4, 50, 80}, {99, 2, 60, 60}};
    for (const Case& c : cases) {
        const Row r = levelRow(c.id, c.level);
        EXPECT_EQ(r.limit, c.limit) << c.id << " level " << c.level;
        EXPECT_EQ(r.gift, c.gift) << c.id << " level " << c.level;
    }
}

TEST(AchievementTable, CaptionsGroupTheLimitAndNoticesUseTheRunsWords) {
    game::TextCatalogue texts;
    eng::DataError err;
    ASSERT_TRUE(texts.load(std::string(LR_DATA_DIR) + "/texts", err)) << err.str();
    EXPECT_EQ(caption(texts, 0, 0, 250), "Collect 250 Total Golds!");
    EXPECT_EQ(caption(texts, 0, 3, 10000), "Reach 10,000 Total Score!");
    EXPECT_EQ(caption(texts, 0, 6, 30), "Collect 30 Total Score Multiplier!");
    EXPECT_EQ(caption(texts, 0, 8, 40), "Collect 40 Total Gold Multiplier!");
    EXPECT_EQ(caption(texts, 0, 14, 10), "Reach 10 Word Complete!");
    EXPECT_EQ(caption(texts, 0, 42, 20), "Reach 20 Multiplier!");
    // The same id and limit as in the second caption, but a notice leaves the number ungrouped.
    EXPECT_EQ(notice(texts, 0, 3, 10000), "Reach 10000 Total Score!");
    EXPECT_EQ(notice(texts, 0, 6, 30), "Collect 30 Score Multiplier!");
    EXPECT_EQ(notice(texts, 0, 8, 40), "Collect 40 Gold Multiplier!");
    EXPECT_EQ(notice(texts, 0, 9, 20), "Reach 20 Multiplier!");
    EXPECT_EQ(notice(texts, 0, 11, 50), "Collect 50 Total Letter!");
    EXPECT_EQ(caption(texts, game::kChinese, 3, 10000), "累计得分达到10,000！");
}

TEST(AchievementTable, GiftsBelowAHundredArePizza) {
    for (int id = 0; id < kCount; ++id) {
        // These five start with gifts of 100, 250, 250, 500 and 500, so a gift of exactly 100
        // already pays gold.
        const bool gold = id == 1 || id == 3 || id == 5 || id == 9 || id == 13;
        EXPECT_EQ(paysPizza(startRecord(id).gift), !gold) << id;
    }
}

TEST(AchievementTable, TakingALevelPaysOnceAndStartsTheNextFromZero) {
    progtest::RecordingStore store;
    store.setString("achvmt0", "4;1000;1000;50;");
    // Clears the log of the setup write, so that loose and batches show only what takeLevel does;
    // the record itself stays.
    store.reset();
    EXPECT_EQ(takeLevel(store, 0), 50);
    EXPECT_TRUE(store.loose.empty()) << "the gift and the level in one write";
    EXPECT_EQ(store.batches, 1);
    EXPECT_EQ(store.getInt("pizza"), 50);
    EXPECT_EQ(store.getString("achvmt0"), "5;0;1000;50;");
    EXPECT_FALSE(ready(readRecord(store, 0)));
    // Level 5 is the end: even a full count of 1000 out of 1000 pays nothing.
    store.setString("achvmt0", "5;1000;1000;50;");
    EXPECT_EQ(takeLevel(store, 0), 0) << "a completed achievement gives nothing more";

    store.setString("achvmt3", "0;10000;10000;250;");
    EXPECT_EQ(takeLevel(store, 3), 250);
    EXPECT_EQ(store.getInt("gold"), 250);
    EXPECT_EQ(store.getString("achvmt3"), "1;0;25000;500;");
    // The first take left the count at 0 of 25000, so the record is no longer ready and the gold
    // stays at 250.
    EXPECT_EQ(takeLevel(store, 3), 0) << "not reached yet";
    EXPECT_EQ(store.getInt("gold"), 250);
}

}  // namespace
