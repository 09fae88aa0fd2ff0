#pragma once
// The counters' number text: below 1000 the plain number, then thousands and
// millions split off by commas with the later groups three digits wide
// (1005 -> "1,005", 1000050 -> "1,000,050").
#include <string>

namespace game {

// Writes into out; a counter's text fits the string's own small buffer, so
// rewriting it every few frames does not allocate.
void writeGroupedNumber(int value, std::string& out);
std::string groupedNumber(int value);

}  // namespace game
