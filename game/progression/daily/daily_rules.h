#pragma once
// What a day does to the two daily records, and taking a gift. Every take is
// one profile transaction: the slot's taken mark and the currency together.
#include "game/progression/daily/daily_records.h"

namespace game::daily {

// The calendar as a page shows it today.
struct CalendarToday {
    CalendarRecord record;
    int dayId = -1;      // first slot not taken, 7 when all are taken
    bool open = false;   // slot dayId can be taken today
};

// Reads the calendar; on a later day after all seven were taken the cycle
// starts over ("hwtmsd" + 1) with day 1 to take at once.
CalendarToday calendarToday(eng::KeyValueStore& store, const eng::LocalDateTime& now);

// Takes today's slot: marks it, stamps the day, pays the gift. Returns the
// gift paid, 0 when nothing could be taken.
int takeCalendarDay(eng::KeyValueStore& store, const eng::LocalDateTime& now);

// The word gifts as the word page shows them.
struct WordGiftsToday {
    WordGiftRecord record;
    int dayId = -1;     // first slot not taken, -1 when all are
    bool open = false;  // the word is complete and slot dayId can be taken
};

// Moves the word on when the calendar day changed (word_of_day.h) and, on
// that change after the fifth slot was taken, starts a new row
// ("howtimes" + 1).
WordGiftsToday wordGiftsToday(eng::KeyValueStore& store, const eng::LocalDateTime& now);

// Takes the open word slot; the gift paid, 0 when nothing could be taken.
int takeWordGift(eng::KeyValueStore& store, const eng::LocalDateTime& now);

// The run's word gift: one pizza slice for each completed word of the day,
// shown by the first run that starts with the word complete. The word is
// told by its day stamp (wordStamp), kept in "wordwift" once paid.
int wordStamp(const eng::KeyValueStore& store);
bool runWordGiftOpen(const eng::KeyValueStore& store);
// Pays the slice and marks the word in one transaction; false when the word
// is incomplete or its slice was already paid.
bool takeRunWordGift(eng::KeyValueStore& store);

// What the home button's badge counts.
bool calendarGiftWaiting(eng::KeyValueStore& store, const eng::LocalDateTime& now);
bool wordGiftWaiting(eng::KeyValueStore& store, const eng::LocalDateTime& now);

}  // namespace game::daily
