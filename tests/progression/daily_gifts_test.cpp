// The two daily records: the seven-day calendar and the word gifts. What can
// be taken on which day, what a take pays, and that a take is one write with
// its taken mark.
#include <gtest/gtest.h>

#include "engine/time/clock.h"
#include "game/progression/daily/daily_records.h"
#include "game/progression/daily/daily_rules.h"
#include "tests/progression/recording_store.h"
#include "tests/support/local_time.h"

namespace {

using namespace game::daily;

using lrtest::at;

class Calendar : public ::testing::Test {
protected:
    progtest::RecordingStore store;
};

TEST_F(Calendar, AFreshProfileOffersDayOneAtOnceAndATakePaysItOnce) {
    const eng::LocalDateTime day = at("2026-04-10 09:00:00");  // day 100
    CalendarToday t = calendarToday(store, day);
    EXPECT_EQ(store.getString("kvdlyrwrd"), "0;0;0;0;0;0;0;0;");
    EXPECT_TRUE(t.open);
    EXPECT_EQ(t.dayId, 0);

    store.reset();
    EXPECT_EQ(takeCalendarDay(store, day), 1000);
    EXPECT_TRUE(store.loose.empty()) << store.loose.front() << " written outside the take's transaction";
    EXPECT_EQ(store.batches, 1);
    EXPECT_EQ(store.getInt("gold"), 1000);
    EXPECT_EQ(store.getString("kvdlyrwrd"), "1;0;0;0;0;0;0;100;");

    EXPECT_EQ(takeCalendarDay(store, at("2026-04-10 23:59:59")), 0) << "twice on one day";
    EXPECT_EQ(store.getInt("gold"), 1000);
    t = calendarToday(store, at("2026-04-10 23:59:59"));
    EXPECT_FALSE(t.open);
    EXPECT_EQ(t.dayId, 1);
}

TEST_F(Calendar, MissedDaysNeverResetItAndEachDayPaysItsGift) {
    const char* days[] = {"2026-04-10 09:00:00", "2026-04-11 09:00:00", "2026-05-10 09:00:00",
                          "2026-05-11 09:00:00", "2026-06-01 09:00:00", "2026-06-02 09:00:00",
                          "2026-12-31 09:00:00"};
    const int gifts[] = {1000, 2000, 4000, 8000, 10000, 15000, 2500};
    for (int i = 0; i < 7; ++i) {
        const CalendarToday t = calendarToday(store, at(days[i]));
        ASSERT_TRUE(t.open) << days[i];
        EXPECT_EQ(t.dayId, i) << days[i];
        EXPECT_EQ(takeCalendarDay(store, at(days[i])), gifts[i]) << days[i];
    }
    EXPECT_EQ(store.getInt("gold"), 1000 + 2000 + 4000 + 8000 + 10000 + 15000);
    EXPECT_EQ(store.getInt("pizza"), 2500);
    EXPECT_EQ(store.getString("kvdlyrwrd"), "1;1;1;1;1;1;1;365;");
    EXPECT_EQ(calendarToday(store, at("2026-12-31 22:00:00")).dayId, 7) << "all taken, nothing today";

    // Across the year's end the cycle starts over with a smaller day 7.
    const eng::LocalDateTime newYear = at("2027-01-01 10:00:00");
    CalendarToday t = calendarToday(store, newYear);
    EXPECT_TRUE(t.open);
    EXPECT_EQ(t.dayId, 0);
    EXPECT_EQ(store.getInt("hwtmsd"), 1);
    EXPECT_EQ(calendarGift(6, store.getInt("hwtmsd")), 1500);
    // Opened again the same day, day 1 is still there to take, and the
    // cycle count does not rise twice.
    t = calendarToday(store, at("2027-01-01 18:00:00"));
    EXPECT_TRUE(t.open);
    EXPECT_EQ(t.dayId, 0);
    EXPECT_EQ(store.getInt("hwtmsd"), 1);
    EXPECT_EQ(takeCalendarDay(store, at("2027-01-01 18:00:00")), 1000);
}

TEST_F(Calendar, AClockSetBackGivesNothingTwiceAndLosesNothing) {
    EXPECT_EQ(takeCalendarDay(store, at("2026-04-10 09:00:00")), 1000);
    EXPECT_EQ(takeCalendarDay(store, at("2026-04-11 09:00:00")), 2000);
    // The player sets the date back a day, then two: nothing to take.
    EXPECT_FALSE(calendarToday(store, at("2026-04-10 12:00:00")).open);
    EXPECT_EQ(takeCalendarDay(store, at("2026-04-09 12:00:00")), 0);
    EXPECT_EQ(store.getString("kvdlyrwrd"), "1;1;0;0;0;0;0;101;") << "the record is kept as it was";
    // Back on the true date nothing either; the next day the calendar goes on.
    EXPECT_FALSE(calendarToday(store, at("2026-04-11 20:00:00")).open);
    EXPECT_EQ(takeCalendarDay(store, at("2026-04-12 08:00:00")), 4000);
}

TEST_F(Calendar, DayGiftsAndTheSeventhDayByCycles) {
    const int gold[] = {1000, 2000, 4000, 8000, 10000, 15000};
    for (int d = 0; d < 6; ++d) EXPECT_EQ(calendarGift(d, 3), gold[d]);
    const int pizza[] = {2500, 1500, 1000, 500, 500};
    for (int cycles = 0; cycles < 5; ++cycles) EXPECT_EQ(calendarGift(6, cycles), pizza[cycles]);
}

TEST_F(Calendar, ARecordOfAnotherLengthKeepsItsFirstEntries) {
    // The older thirty-slot layout: its first seven slots and its eighth
    // entry read as a seven-day record.
    store.setString("kvdlyrwrd", "1;1;1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;90;");
    const CalendarToday t = calendarToday(store, at("2026-04-10 09:00:00"));
    EXPECT_EQ(t.dayId, 3);
    EXPECT_TRUE(t.open);
    store.setString("kvdlyrwrd", "1;x;");
    EXPECT_EQ(calendarToday(store, at("2026-04-10 09:00:00")).dayId, 1) << "an unreadable entry is not taken";
}

class WordGifts : public ::testing::Test {
protected:
    progtest::RecordingStore store;
    void completeWord() { store.setInt("useword", static_cast<int>(store.getString("wordofday").size())); }
};

TEST_F(WordGifts, AFreshProfileWritesItsRecordAndShowsSuperWithNothingToTake) {
    const WordGiftsToday t = wordGiftsToday(store, at("2026-04-10 09:00:00"));
    EXPECT_EQ(store.getString("kvwrdcllc"), "0;0;0;0;0;0;");
    EXPECT_EQ(store.getInt("safeday"), 100);
    EXPECT_EQ(store.getString("wordofday"), "SUPER");
    EXPECT_FALSE(t.open);
    EXPECT_EQ(t.dayId, 0);
}

TEST_F(WordGifts, ACompleteWordOpensExactlyOneSlot) {
    const eng::LocalDateTime day = at("2026-04-10 09:00:00");
    wordGiftsToday(store, day);
    completeWord();
    EXPECT_TRUE(wordGiftWaiting(store, day));
    store.reset();
    EXPECT_EQ(takeWordGift(store, day), 1000);
    EXPECT_TRUE(store.loose.empty()) << store.loose.front() << " written outside the take's transaction";
    EXPECT_EQ(store.batches, 1);
    EXPECT_EQ(store.getString("kvwrdcllc"), "1;0;0;0;0;100;");
    EXPECT_EQ(store.getInt("gold"), 1000);
    EXPECT_EQ(takeWordGift(store, at("2026-04-10 22:00:00")), 0) << "one slot per word";
    EXPECT_FALSE(wordGiftsToday(store, at("2026-04-10 22:00:00")).open);

    // The next day: the next word, no letters, the next slot once it is complete.
    const eng::LocalDateTime next = at("2026-04-11 09:00:00");
    WordGiftsToday t = wordGiftsToday(store, next);
    EXPECT_EQ(store.getString("wordofday"), "SCOTER");
    EXPECT_EQ(store.getInt("useword"), 0);
    EXPECT_FALSE(t.open);
    completeWord();
    t = wordGiftsToday(store, next);
    EXPECT_TRUE(t.open);
    EXPECT_EQ(t.dayId, 1);
    EXPECT_EQ(takeWordGift(store, next), 2000);
}

TEST_F(WordGifts, AfterTheFifthSlotTheNextDayStartsANewRowWithASmallerPizza) {
    const char* days[] = {"2026-04-10 09:00:00", "2026-04-11 09:00:00", "2026-04-13 09:00:00",
                          "2026-04-14 09:00:00", "2026-04-20 09:00:00"};
    const int gifts[] = {1000, 2000, 5000, 10000, 2500};
    for (int i = 0; i < 5; ++i) {
        wordGiftsToday(store, at(days[i]));
        completeWord();
        EXPECT_EQ(takeWordGift(store, at(days[i])), gifts[i]) << days[i];
    }
    EXPECT_EQ(store.getInt("pizza"), 2500);
    EXPECT_EQ(store.getString("kvwrdcllc"), "1;1;1;1;1;110;");

    // A day whose word is not completed leaves the row alone; the row
    // restarts at the first word change after the fifth slot.
    const WordGiftsToday t = wordGiftsToday(store, at("2026-04-21 09:00:00"));
    EXPECT_EQ(store.getString("kvwrdcllc"), "0;0;0;0;0;110;");
    EXPECT_EQ(store.getInt("howtimes"), 1);
    EXPECT_EQ(t.dayId, 0);
    EXPECT_FALSE(t.open);
    EXPECT_EQ(wordGift(4, store.getInt("howtimes")), 1500);
    wordGiftsToday(store, at("2026-04-22 09:00:00"));
    EXPECT_EQ(store.getInt("howtimes"), 1) << "an incomplete word changes no row";
}

}  // namespace
