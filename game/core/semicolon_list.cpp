#include "game/core/semicolon_list.h"

#include <charconv>

namespace game {

std::string joinList(std::span<const int> values) {
    // No reservation up front: a short list (an achievement's record) stays
    // inside the string's own buffer and needs no heap.
    std::string out;
    for (int value : values) {
        char digits[16];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
        out += ';';
    }
    return out;
}

std::vector<std::string> parseList(std::string_view text, std::size_t count) {
    std::vector<std::string> elements(count);
    std::size_t index = 0;
    std::string current;
    for (char c : text) {
        if (index >= count) break;  // everything further would be ignored anyway
        if (c == ';') {
            elements[index++] = std::move(current);
            current.clear();
        } else {
            current += c;
        }
    }
    return elements;  // `current` is text after the last ';': dropped
}

int parseListInt(std::string_view element) {
    std::string_view digits = element;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') return 0;  // "+-5" is junk
    }
    int value = 0;
    const char* first = digits.data();
    const char* last = first + digits.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last) return 0;
    return value;
}

std::vector<int> parseIntList(std::string_view text, std::size_t count) {
    const std::vector<std::string> elements = parseList(text, count);
    std::vector<int> values;
    values.reserve(count);
    for (const std::string& element : elements) values.push_back(parseListInt(element));
    return values;
}

}  // namespace game
