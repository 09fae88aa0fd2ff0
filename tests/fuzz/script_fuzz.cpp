// libFuzzer entry for the script reader: any text parses into commands or
// into errors that each name a line of the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/script/script_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const app::script::ScriptParser parser([](int scene) { return scene >= 0 && scene <= 4; });
    const app::script::ParsedScript parsed = parser.parse(text);
    for (const auto& e : parsed.errors)
        if (e.line < 1 || e.message.empty()) std::abort();
    return 0;
}
