/*
 * Works out what today allows in the calendar and the word gifts, and carries out the takes. The
 * two "today" functions read a record, start a new round when one is due and report the first
 * untaken slot and whether it is open. The take functions call them again inside their own batch,
 * so the decision and the payment rest on the same state. The "waiting" queries use the same path
 * and can therefore write to the store too.
 */
#include "game/progression/daily/daily_rules.h"

#include "engine/store/key_value_store.h"
#include "game/core/saturating.h"
#include "game/progression/daily/day_clock.h"
#include "game/progression/daily/word_of_day.h"

namespace game::daily {

namespace {

void addCurrency(eng::KeyValueStore& store, const char* key, int amount) {
    store.setInt(key, addSaturated(store.getInt(key), amount));
}

}  // namespace

CalendarToday calendarToday(eng::KeyValueStore& store, const eng::LocalDateTime& now) {
    CalendarToday t;
    t.record = readCalendar(store);
    t.dayId = firstOpen(t.record.taken);
    // Leaving before the reset keeps a finished cycle on show with all seven marks until the next
    // day; dayId 7 then matches no slot.
    if (!calendarDayOpen(store, t.record, now)) {
        if (t.dayId < 0) t.dayId = kCalendarDays;
        return t;
    }
    if (t.dayId < 0) {
        // A new cycle. The last take's day stays as it is, so day 1 stays
        // open until it is taken, however often the page opens today.
        eng::StoreBatch batch(store);
        t.record.taken.fill(0);
        writeCalendar(store, t.record);
        // Raised as the new cycle begins, so the pizza of the second cycle is priced with 1 and
        // pays 1500.
        store.setInt("hwtmsd", addSaturated(store.getInt("hwtmsd"), 1));
        t.dayId = 0;
    }
    t.open = true;
    return t;
}

int takeCalendarDay(eng::KeyValueStore& store, const eng::LocalDateTime& now) {
    eng::StoreBatch batch(store);
    CalendarToday t = calendarToday(store, now);
    if (!t.open) return 0;
    const int gift = calendarGift(t.dayId, store.getInt("hwtmsd"));
    t.record.taken[static_cast<std::size_t>(t.dayId)] = 1;
    t.record.lastDay = now.dayOfYear();
    writeCalendar(store, t.record);
    // Stored beside the day of the year, which alone could not tell today from the same day a year
    // later.
    store.setInt("dlyrwrddate", dayNumber(now));
    // Slot index 6, the seventh day, pays pizza; the six before it pay gold.
    addCurrency(store, t.dayId == kCalendarDays - 1 ? "pizza" : "gold", gift);
    return gift;
}

WordGiftsToday wordGiftsToday(eng::KeyValueStore& store, const eng::LocalDateTime& now) {
    WordGiftsToday t;
    eng::StoreBatch batch(store);
    t.record = readWordGifts(store, now);
    t.dayId = firstOpen(t.record.taken);
    // refreshWord must stand first: behind the dayId test it would be skipped while slots remain,
    // and the word would not move on.
    if (refreshWord(store, now) && t.dayId < 0) {
        t.record.taken.fill(0);
        writeWordGifts(store, t.record);
        store.setInt("howtimes", addSaturated(store.getInt("howtimes"), 1));
        t.dayId = 0;
    }
    // Tested after refreshWord, so the gift is judged against the word as it stands today.
    t.open = t.dayId >= 0 && wordGiftOpen(store, t.record);
    return t;
}

int takeWordGift(eng::KeyValueStore& store, const eng::LocalDateTime& now) {
    eng::StoreBatch batch(store);
    WordGiftsToday t = wordGiftsToday(store, now);
    if (!t.open) return 0;
    const int gift = wordGift(t.dayId, store.getInt("howtimes"));
    t.record.taken[static_cast<std::size_t>(t.dayId)] = 1;
    // Remembering this word's stamp keeps the next slot closed until another word is complete.
    t.record.wordDay = store.getInt("safeday");
    writeWordGifts(store, t.record);
    addCurrency(store, t.dayId == kWordSlots - 1 ? "pizza" : "gold", gift);
    return gift;
}

int wordStamp(const eng::KeyValueStore& store) {
    const int date = store.getInt("safedate");
    // A profile with no day number yet is told apart by its day of the year.
    return date != 0 ? date : store.getInt("safeday");
}

bool runWordGiftOpen(const eng::KeyValueStore& store) {
    return wordComplete(store) && store.getInt("wordwift") != wordStamp(store);
}

bool takeRunWordGift(eng::KeyValueStore& store) {
    eng::StoreBatch batch(store);
    // This check uses "wordwift", not the word record, so one completed word can pay both this
    // slice and a slot gift.
    if (!runWordGiftOpen(store)) return false;
    addCurrency(store, "pizza", 1);
    store.setInt("wordwift", wordStamp(store));
    return true;
}

bool calendarGiftWaiting(eng::KeyValueStore& store, const eng::LocalDateTime& now) {
    return calendarToday(store, now).open;
}

bool wordGiftWaiting(eng::KeyValueStore& store, const eng::LocalDateTime& now) {
    return wordGiftsToday(store, now).open;
}

}  // namespace game::daily
