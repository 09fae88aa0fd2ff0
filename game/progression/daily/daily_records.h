#pragma once
// The two daily records of the profile and the gifts they pay.
//
//   "kvdlyrwrd"  the seven-day calendar: d0..d6 (1 taken) and the day of the
//                year of the last take, e.g. "1;1;0;0;0;0;0;214;"; beside it
//                "dlyrwrddate", the day number of that take (day_clock.h).
//   "kvwrdcllc"  the word gifts: d0..d4 (1 taken) and the "safeday" of the
//                word whose gift was taken last, e.g. "1;0;0;0;0;120;".
//
// Both are read with the list rule of the profile (an unreadable entry is
// 0), so a record of another length keeps its first entries.
#include <array>
#include <string>

#include "engine/time/clock.h"

namespace eng {
class KeyValueStore;
}

namespace game::daily {

inline constexpr int kCalendarDays = 7;
inline constexpr int kWordSlots = 5;

struct CalendarRecord {
    std::array<int, kCalendarDays> taken{};
    int lastDay = 0;  // day of the year of the last take
};

struct WordGiftRecord {
    std::array<int, kWordSlots> taken{};
    int wordDay = 0;  // "safeday" of the word whose gift was taken last
};

// A missing or empty record is first written as all zeros, which makes the
// first day's gift available at once.
CalendarRecord readCalendar(eng::KeyValueStore& store);
void writeCalendar(eng::KeyValueStore& store, const CalendarRecord& r);
// A missing word record is written as all zeros, with "safeday" (and
// "safedate") stamped today.
WordGiftRecord readWordGifts(eng::KeyValueStore& store, const eng::LocalDateTime& now);
void writeWordGifts(eng::KeyValueStore& store, const WordGiftRecord& r);

// The first slot not taken, or -1 when all are.
template <std::size_t N>
int firstOpen(const std::array<int, N>& taken) {
    for (std::size_t i = 0; i < N; ++i)
        if (taken[i] == 0) return static_cast<int>(i);
    return -1;
}

// Whether a day's gift can be taken now: a calendar day after the last take
// (never again on a day the clock was set back to).
bool calendarDayOpen(const eng::KeyValueStore& store, const CalendarRecord& r, const eng::LocalDateTime& now);
// Whether the completed word's gift is still to take.
bool wordGiftOpen(const eng::KeyValueStore& store, const WordGiftRecord& r);

// Gifts: days 1-6 in gold, day 7 in pizza by the completed cycles
// ("hwtmsd"); word slots 1-4 in gold, slot 5 in pizza by the completed rows
// ("howtimes").
int calendarGift(int day, int cycles);
int wordGift(int slot, int rows);

}  // namespace game::daily
