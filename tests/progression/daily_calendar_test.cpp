// The calendar arithmetic of the daily features: a new day, skipped days,
// the year's end, a clock set back, a run across midnight; the word of the
// day's change; the countdown to midnight.
#include <gtest/gtest.h>

#include <string>

#include "engine/store/memory_store.h"
#include "engine/time/clock.h"
#include "game/progression/daily/day_clock.h"
#include "game/progression/daily/word_of_day.h"
#include "tests/support/local_time.h"

namespace {

using game::daily::DayStep;
using lrtest::at;

struct DayCase {
    const char* what;
    const char* assigned;  // when the word was assigned ("" for a profile that kept only the day of the year)
    int legacyDayOfYear;   // the stored day of the year when `assigned` is ""
    const char* now;
    DayStep step;
    int wordidAfter;  // the word list index after a refresh (from 4)
    int usewordAfter; // letters collected after it (from 2)
};

const DayCase kDays[] = {
    {"the same day, later", "2026-03-10 08:00:00", 0, "2026-03-10 23:59:59", DayStep::Same, 4, 2},
    {"the next day", "2026-03-10 08:00:00", 0, "2026-03-11 00:00:00", DayStep::Later, 5, 0},
    {"three days skipped: one word on", "2026-03-10 08:00:00", 0, "2026-03-14 12:00:00", DayStep::Later, 5, 0},
    {"the year's end, 365 to 1", "2026-12-31 20:00:00", 0, "2027-01-01 09:00:00", DayStep::Later, 5, 0},
    {"a leap year's end, 366 to 1", "2028-12-31 20:00:00", 0, "2029-01-01 09:00:00", DayStep::Later, 5, 0},
    {"the clock set back a day", "2026-03-10 08:00:00", 0, "2026-03-09 12:00:00", DayStep::Earlier, 4, 2},
    {"the clock set back, then the day after", "2026-03-10 08:00:00", 0, "2026-03-11 12:00:00", DayStep::Later, 5, 0},
    {"an older profile, another day of the year", "", 69, "2026-03-11 12:00:00", DayStep::Later, 5, 0},
    {"an older profile, the same day a year on", "", 70, "2027-03-11 12:00:00", DayStep::Same, 4, 2},
};

class DayTable : public ::testing::TestWithParam<DayCase> {};

TEST_P(DayTable, TheStoredDayAndTheClockDecideWhetherTheWordMovesOn) {
    const DayCase& c = GetParam();
    eng::MemoryStore store;
    if (*c.assigned) {
        game::daily::stampWordDay(store, at(c.assigned));
    } else {
        store.setInt("safeday", c.legacyDayOfYear);
    }
    store.setInt("wordid", 4);
    store.setInt("useword", 2);
    const eng::LocalDateTime now = at(c.now);
    EXPECT_EQ(game::daily::compareDay(store.getInt("safeday"), store.getInt("safedate"), now), c.step);

    const bool changed = game::daily::refreshWord(store, now);
    EXPECT_EQ(changed, c.step == DayStep::Later);
    EXPECT_EQ(store.getInt("wordid"), c.wordidAfter);
    EXPECT_EQ(store.getInt("useword"), c.usewordAfter);
    EXPECT_EQ(store.getString("wordofday"), game::daily::wordAt(c.wordidAfter));
    if (changed) {
        EXPECT_EQ(store.getInt("safeday"), now.dayOfYear());
        EXPECT_EQ(store.getInt("safedate"), game::daily::dayNumber(now));
        EXPECT_FALSE(game::daily::refreshWord(store, now)) << "a second refresh the same day changes nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Days, DayTable, ::testing::ValuesIn(kDays),
                         [](const ::testing::TestParamInfo<DayCase>& i) { return "case" + std::to_string(i.index); });

TEST(DayNumbers, RunOnAcrossMonthsAndYears) {
    EXPECT_EQ(game::daily::dayNumber(at("1970-01-01 00:00:00")), 1);
    EXPECT_EQ(game::daily::dayNumber(at("2026-03-01 00:00:00")) - game::daily::dayNumber(at("2026-02-28 23:59:59")), 1);
    EXPECT_EQ(game::daily::dayNumber(at("2029-01-01 00:00:01")) - game::daily::dayNumber(at("2028-12-31 23:00:00")), 1);
    EXPECT_EQ(at("2028-12-31 12:00:00").dayOfYear(), 366);
}

// A run that crosses midnight keeps the word it started with: the letters
// picked up after midnight count for it, and the next refresh (the home
// screen) brings the next word.
TEST(WordOfTheDay, ARunAcrossMidnightKeepsItsWordUntilTheNextRefresh) {
    eng::MemoryStore store;
    game::daily::stampWordDay(store, at("2026-03-10 23:58:00"));
    game::daily::refreshWord(store, at("2026-03-10 23:58:00"));
    ASSERT_EQ(store.getString("wordofday"), "SUPER");
    store.setInt("useword", 4);  // letters of the run, the last after midnight
    store.setInt("useword", 5);
    EXPECT_TRUE(game::daily::wordComplete(store));
    EXPECT_TRUE(game::daily::refreshWord(store, at("2026-03-11 00:03:00")));
    EXPECT_EQ(store.getString("wordofday"), "SCOTER");
    EXPECT_EQ(store.getInt("useword"), 0);
}

TEST(WordOfTheDay, TheListWrapsAndAnUnknownIndexReadsCars) {
    EXPECT_EQ(game::daily::wordAt(0), "SUPER");
    EXPECT_EQ(game::daily::wordAt(18), "PIZZA");
    EXPECT_EQ(game::daily::wordAt(29), "PIANO");
    EXPECT_EQ(game::daily::wordAt(30), "CARS");
    EXPECT_EQ(game::daily::wordAt(-1), "CARS");
    for (const auto& [from, to] : {std::pair{29, 0}, std::pair{40, 0}, std::pair{0, 1}}) {
        eng::MemoryStore store;
        game::daily::stampWordDay(store, at("2026-05-01 10:00:00"));
        store.setInt("wordid", from);
        game::daily::refreshWord(store, at("2026-05-01 11:00:00"));
        EXPECT_EQ(store.getString("wordofday"), game::daily::wordAt(from)) << "the same day keeps " << from;
        game::daily::refreshWord(store, at("2026-05-02 11:00:00"));
        EXPECT_EQ(store.getInt("wordid"), to) << from;
    }
}

TEST(Countdown, CountsTheTimeLeftToMidnight) {
    EXPECT_EQ(game::daily::untilMidnight(at("2026-03-10 23:59:59"), " : "), "00 : 00 : 01");
    EXPECT_EQ(game::daily::untilMidnight(at("2026-03-10 00:00:00"), " : "), "24 : 00 : 00");
    EXPECT_EQ(game::daily::untilMidnight(at("2026-03-10 16:54:51"), " . "), "07 . 05 . 09");
    EXPECT_TRUE(game::daily::justAfterMidnight(at("2026-03-10 00:00:29")));
    EXPECT_FALSE(game::daily::justAfterMidnight(at("2026-03-10 00:00:30")));
    EXPECT_FALSE(game::daily::justAfterMidnight(at("2026-03-10 23:59:59")));
}

}  // namespace
