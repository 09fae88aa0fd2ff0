// libFuzzer entry for the sprite descriptions: any text either reads as
// sprites of 1..1024 pixels a side with finite numbers everywhere, or fails
// with a message. No fonts are open, so a sprite with text fails too.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/data/document.h"
#include "frontend/sprite_spec.h"
#include "tests/fuzz/finite.h"

namespace {

using fuzzcheck::finite;

bool sane(const fe::SpriteSpec& s) {
    const float numbers[] = {s.size.x, s.size.y, s.borderWidth, s.inset, s.radius.value_or(0), s.inner,
                             s.markScale, s.markWidth, s.textSize, s.textDy, s.textBorderWidth};
    for (const float n : numbers)
        if (!std::isfinite(n)) return false;
    for (const eng::Color* c : {&s.fill, &s.fill2, &s.border, &s.markColor, &s.shadow, &s.dots, &s.textColor,
                                &s.textBorder})
        if (!finite(*c)) return false;
    return s.width(1) >= 1 && s.width(1) <= 1024 && s.height(1) >= 1 && s.height(1) <= 1024 && s.points >= 3 &&
           s.points <= 32;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<eng::DataNode> nodes;
    eng::DataError err;
    if (!eng::parseDocument(text, "fuzz.sprites", nodes, err)) return 0;
    for (const eng::DataNode& n : nodes) {
        if (n.keyword != "sprite" || n.args.empty()) continue;  // the catalogue refuses these first
        fe::SpriteSpec spec;
        err = {};
        if (fe::readSpriteSpec(n, nullptr, spec, err)) {
            if (!sane(spec)) std::abort();
        } else if (err.message.empty() || err.line != n.line) {
            std::abort();
        }
    }
    return 0;
}
