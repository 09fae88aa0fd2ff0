/*
 * Measures {name} placeholders in a text and swaps them for values. findPlaceholders is the strict
 * pass and stops at the first brace that fits no placeholder, while fillPlaceholders copies what
 * it cannot match. Both measure with placeholderAt, so they agree on what counts as one.
 */
#include "game/core/text_placeholders.h"

namespace game {
namespace {

bool nameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

// The length of the placeholder that opens at text[i] ("{name}"), or 0.
std::size_t placeholderAt(std::string_view text, std::size_t i) {
    if (text[i] != '{') return 0;
    std::size_t j = i + 1;
    while (j < text.size() && nameChar(text[j])) ++j;
    // An empty name, a foreign character or a text that ends early gives 0. For "{target}" at i =
    // 0, j stops at 7 and the result is 8, both braces counted.
    if (j == i + 1 || j >= text.size() || text[j] != '}') return 0;
    return j - i + 1;
}

}  // namespace

bool findPlaceholders(std::string_view text, std::vector<std::string>& names, std::string& why) {
    // Names are appended to the caller's vector without clearing it, repeats included, and those
    // found before a failure stay in it.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '}') {
            why = "a '}' that closes no placeholder";
            return false;
        }
        if (text[i] != '{') continue;
        const std::size_t n = placeholderAt(text, i);
        if (n == 0) {
            why = "a '{' that opens no placeholder (a placeholder is {name}, in lower case)";
            return false;
        }
        names.emplace_back(text.substr(i + 1, n - 2));
        // Stops on the closing brace and lets the loop's ++i pass it; otherwise the '}' test above
        // would refuse it.
        i += n - 1;
    }
    return true;
}

std::string fillPlaceholders(std::string_view text, std::initializer_list<Placeholder> values) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t n = placeholderAt(text, i);
        const Placeholder* given = nullptr;
        // If a name is given twice, the last value wins. An inserted value is not scanned again,
        // so braces in it come out as written.
        if (n > 0)
            for (const Placeholder& p : values)
                if (p.name == text.substr(i + 1, n - 2)) given = &p;
        if (!given) {
            out += text[i];
            continue;
        }
        out += given->value;
        i += n - 1;
    }
    return out;
}

}  // namespace game
