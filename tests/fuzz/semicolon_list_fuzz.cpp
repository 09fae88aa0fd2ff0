// libFuzzer entry for the semicolon list reader (the profile's list values):
// the first byte picks how many elements to expect, the rest is the text.
// Crashes on any broken rule.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/core/semicolon_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t count = data[0] % 40;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto elements = game::parseList(text, count);
    const auto values = game::parseIntList(text, count);
    if (elements.size() != count || values.size() != count) std::abort();

    // Each element read is exactly the text up to its ';', in order.
    std::size_t position = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t end = text.find(';', position);
        if (end == std::string_view::npos) {
            if (!elements[i].empty() || values[i] != 0) std::abort();
            continue;
        }
        if (elements[i] != text.substr(position, end - position)) std::abort();
        if (values[i] != game::parseListInt(elements[i])) std::abort();
        position = end + 1;
    }

    // Whatever was read writes back to text that reads the same numbers.
    if (game::parseIntList(game::joinList(values), count) != values) std::abort();
    return 0;
}
