#pragma once
// The word of the day: the list it comes from, its daily change and the
// saved record ("wordofday", "wordid", "useword", "safeday", and the day
// number "safedate" beside "safeday", see day_clock.h).
#include <string>
#include <string_view>

#include "engine/time/clock.h"

namespace eng {
class KeyValueStore;
}

namespace game::daily {

inline constexpr int kWordCount = 30;

// The word at a list index; "CARS" outside 0..29.
std::string_view wordAt(int wordid);

// Letters in a word (the words are A-Z capitals).
inline int letterCount(std::string_view word) { return static_cast<int>(word.size()); }

// A letter's picture number: A = 0 .. Z = 25, anything else 0.
inline int letterCode(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' : 0; }

// Stamps today as the day the current word was assigned.
void stampWordDay(eng::KeyValueStore& store, const eng::LocalDateTime& now);

// On a later calendar day than the word's: the next word (one entry on,
// however many days passed; after the last, the first), no letters
// collected. Returns whether the word changed. Always writes "wordofday"
// from "wordid". A clock set back before the word's day changes nothing.
bool refreshWord(eng::KeyValueStore& store, const eng::LocalDateTime& now);

// Whether the stored word has all its letters collected.
bool wordComplete(const eng::KeyValueStore& store);

}  // namespace game::daily
