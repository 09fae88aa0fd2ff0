/*
 * Keeps the stored word of the day in step with the calendar. refreshWord compares the stored day
 * with now and, on a later day, moves "wordid" on, clears "useword" and stamps the new day;
 * wordComplete then judges by the stored word and count.
 */
#include "game/progression/daily/word_of_day.h"

#include <array>

#include "engine/store/key_value_store.h"
#include "game/progression/daily/day_clock.h"

namespace game::daily {

namespace {

constexpr std::array<std::string_view, kWordCount> kWords = {
    "SUPER", "SCOTER", "JULY",   "CRAZY", "BIKE",  "ARCADE", "BIRDS", "HOUR",  "SPRING", "BRIDGE",
    "RACE",  "TUNNEL", "FUNNY",  "ACTION", "ROAD", "COOL",   "DRIVER", "SPORT", "PIZZA", "BOOK",
    "SUNNY", "COOLER", "RACER",  "TREES", "GOOD",  "TAXI",   "AUTO",  "CARDS", "FUTURE", "PIANO"};

}  // namespace

std::string_view wordAt(int wordid) {
    if (wordid < 0 || wordid >= kWordCount) return "CARS";
    return kWords[static_cast<std::size_t>(wordid)];
}

void stampWordDay(eng::KeyValueStore& store, const eng::LocalDateTime& now) {
    store.setInt("safeday", now.dayOfYear());
    store.setInt("safedate", dayNumber(now));
}

bool refreshWord(eng::KeyValueStore& store, const eng::LocalDateTime& now) {
    eng::StoreBatch batch(store);
    const bool change =
        compareDay(store.getInt("safeday"), store.getInt("safedate"), now) == DayStep::Later;
    if (change) {
        const int wordid = store.getInt("wordid");
        store.setInt("useword", 0);
        // From 4 the index goes to 5; from 29, or a stored number above it, back to 0.
        store.setInt("wordid", wordid >= kWordCount - 1 ? 0 : wordid + 1);
        stampWordDay(store, now);
    }
    const std::string_view word = wordAt(store.getInt("wordid"));
    // Checked even when the day has not changed, so a missing or differing word is put right; an
    // equal one is not rewritten.
    if (store.getString("wordofday") != word) store.setString("wordofday", word);
    return change;
}

bool wordComplete(const eng::KeyValueStore& store) {
    const std::string word = store.getString("wordofday");
    // Without the empty test, a store with no word would count as complete, since 0 letters
    // collected reaches a length of 0.
    return !word.empty() && store.getInt("useword") >= letterCount(word);
}

}  // namespace game::daily
