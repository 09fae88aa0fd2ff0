// libFuzzer entry for the renderer's palette (looks and the light): any text
// either gives looks whose numbers are all finite, with a repeat above 0, or
// fails with a message.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/data/document.h"
#include "frontend/look_palette.h"
#include "tests/fuzz/finite.h"

using fuzzcheck::finite;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<eng::DataNode> nodes;
    eng::DataError err;
    if (!eng::parseDocument(text, "fuzz.looks", nodes, err)) return 0;
    fe::LookPalette palette;
    if (!palette.parse(nodes, err)) {
        if (err.message.empty()) std::abort();
        return 0;
    }
    const fe::Lighting& light = palette.lighting();
    if (!std::isfinite(light.sun.x) || !std::isfinite(light.sun.y) || !std::isfinite(light.sun.z) ||
        !finite(light.sunColor) || !finite(light.ambient) || !finite(light.zenith) || !std::isfinite(light.shadowStrength))
        std::abort();
    for (const std::string& name : palette.names()) {
        const fe::Look* look = palette.find(name);
        if (!look || !finite(look->color) || !finite(look->color2) || !(look->cell[0] > 0) ||
            !std::isfinite(look->cell[1]) || !std::isfinite(look->band[0]) || !std::isfinite(look->band[1]) ||
            !std::isfinite(look->shine) || !std::isfinite(look->emit))
            std::abort();
    }
    return 0;
}
