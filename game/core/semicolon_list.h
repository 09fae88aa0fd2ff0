#pragma once
// The saved-profile list encoding: every element followed by one ';'.
//
//   joinList({1, 2, 3}) == "1;2;3;"      joinList({}) == ""
//
// The reader is told how many elements it expects and always returns that
// many. Only elements closed by a ';' count: text after the last ';' is
// dropped, elements the text does not reach stay empty, and elements past the
// expected count are ignored. So "1;2;3" read as three elements gives
// "1", "2", "" -- the last one is lost without its ';'.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

std::string joinList(std::span<const int> values);
inline std::string joinList(std::initializer_list<int> values) { return joinList(std::span(values.begin(), values.size())); }

std::vector<std::string> parseList(std::string_view text, std::size_t count);

// parseList, each element read as a decimal int. An element reads 0 unless it
// is, in full, an optional '+' or '-' and then decimal digits within the int
// range: empty, blank-padded, trailing junk and out-of-range elements are 0.
std::vector<int> parseIntList(std::string_view text, std::size_t count);

// One element by the same rule.
int parseListInt(std::string_view element);

}  // namespace game
