#include "game/core/text_key.h"

#include <vector>

namespace game {
namespace {

// Filled while the program's keys are made, before main(); read-only after.
std::vector<const TextKey*>& registry() {
    static std::vector<const TextKey*> keys;
    return keys;
}

}  // namespace

TextKey::TextKey(std::string_view key, std::source_location where)
    : key_(key), slot_(registry().size()), where_(where) {
    registry().push_back(this);
}

std::span<const TextKey* const> TextKey::all() { return registry(); }

}  // namespace game
