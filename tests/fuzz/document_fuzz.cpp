// libFuzzer entry for the data-file reader that every scene, template,
// animation, block, sprite, look and sound file goes through: any text parses or fails
// with a file and line, and every value reader takes any text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/document.h"

namespace {

void readValues(const std::vector<eng::DataNode>& nodes) {
    for (const eng::DataNode& n : nodes) {
        for (const auto& [key, value] : n.attrs) {
            float f = 0;
            int i = 0;
            bool b = false;
            eng::Vec3 v;
            std::vector<std::string> list;
            if (eng::parseFloatValue(value, f) && !(f == f)) std::abort();  // never NaN
            eng::parseIntValue(value, i);
            eng::parseBoolValue(value, b);
            eng::parseVec3Value(value, v);
            eng::parseListValue(value, list);
        }
        readValues(n.children);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<eng::DataNode> nodes;
    eng::DataError err;
    if (eng::parseDocument(text, "fuzz.scene", nodes, err)) {
        readValues(nodes);
    } else if (err.file != "fuzz.scene" || err.message.empty()) {
        std::abort();
    }
    return 0;
}
