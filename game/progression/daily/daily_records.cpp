/*
 * Converts the two daily records between semicolon lists in the key-value store and plain structs,
 * tells whether a gift is due, and prices each slot. A list holds the taken marks first and one
 * day value last, so each reader and its writer must keep the same order. The writers touch their
 * own list key alone: the day number in "dlyrwrddate" and the counters are left to the caller.
 */
#include "game/progression/daily/daily_records.h"

#include <vector>

#include "engine/store/key_value_store.h"
#include "game/core/semicolon_list.h"
#include "game/progression/daily/day_clock.h"
#include "game/progression/daily/word_of_day.h"

namespace game::daily {

namespace {

constexpr int kCalendarGold[kCalendarDays - 1] = {1000, 2000, 4000, 8000, 10000, 15000};
// One entry shorter than the slots, because the last slot is paid by pizzaBy instead.
constexpr int kWordGold[kWordSlots - 1] = {1000, 2000, 5000, 10000};

// The count is of rounds already finished, so the first round pays 2500 and the fourth (count 3)
// and later ones 500.
int pizzaBy(int count) {
    switch (count) {
        case 0: return 2500;
        case 1: return 1500;
        case 2: return 1000;
        default: return 500;
    }
}

template <std::size_t N>
std::vector<int> withLast(const std::array<int, N>& taken, int last) {
    std::vector<int> v(taken.begin(), taken.end());
    v.push_back(last);
    return v;
}

}  // namespace

CalendarRecord readCalendar(eng::KeyValueStore& store) {
    if (store.getString("kvdlyrwrd").empty())
        store.setString("kvdlyrwrd", joinList(std::vector<int>(kCalendarDays + 1, 0)));
    const std::vector<int> v = parseIntList(store.getString("kvdlyrwrd"), kCalendarDays + 1);
    CalendarRecord r;
    for (int i = 0; i < kCalendarDays; ++i) r.taken[static_cast<std::size_t>(i)] = v[static_cast<std::size_t>(i)];
    // The day sits just after the marks, at index 7 of the eight entries.
    r.lastDay = v[kCalendarDays];
    return r;
}

void writeCalendar(eng::KeyValueStore& store, const CalendarRecord& r) {
    store.setString("kvdlyrwrd", joinList(withLast(r.taken, r.lastDay)));
}

WordGiftRecord readWordGifts(eng::KeyValueStore& store, const eng::LocalDateTime& now) {
    if (store.getString("kvwrdcllc").empty()) {
        eng::StoreBatch batch(store);
        store.setString("kvwrdcllc", joinList(std::vector<int>(kWordSlots + 1, 0)));
        stampWordDay(store, now);
    }
    const std::vector<int> v = parseIntList(store.getString("kvwrdcllc"), kWordSlots + 1);
    WordGiftRecord r;
    for (int i = 0; i < kWordSlots; ++i) r.taken[static_cast<std::size_t>(i)] = v[static_cast<std::size_t>(i)];
    r.wordDay = v[kWordSlots];
    return r;
}

void writeWordGifts(eng::KeyValueStore& store, const WordGiftRecord& r) {
    store.setString("kvwrdcllc", joinList(withLast(r.taken, r.wordDay)));
}

bool calendarDayOpen(const eng::KeyValueStore& store, const CalendarRecord& r, const eng::LocalDateTime& now) {
    return compareDay(r.lastDay, store.getInt("dlyrwrddate"), now) == DayStep::Later;
}

bool wordGiftOpen(const eng::KeyValueStore& store, const WordGiftRecord& r) {
    // Comparing with the word's own day stamp stops one completed word from opening a second slot.
    return wordComplete(store) && store.getInt("safeday") != r.wordDay;
}

int calendarGift(int day, int cycles) {
    // The bound guards the table: day 5 is its last entry (15000), and day 6 goes on to pizza.
    if (day >= 0 && day < kCalendarDays - 1) return kCalendarGold[day];
    return pizzaBy(cycles);
}

int wordGift(int slot, int rows) {
    if (slot >= 0 && slot < kWordSlots - 1) return kWordGold[slot];
    return pizzaBy(rows);
}

}  // namespace game::daily
