#pragma once
// The range each stored integer of the profile can hold in play. A value
// outside it (edited by hand, or left by an older build's wrapped sum) is
// clamped into it once, when the game starts, with a note naming the key,
// the value found and the value kept; a value inside it is never touched.
#include <string>
#include <vector>

namespace eng {
class KeyValueStore;
}

namespace game {

struct ProfileLimit {
    const char* key;
    int min;
    int max;
};

const std::vector<ProfileLimit>& profileLimits();

// Clamps every out-of-range value and writes it back (in one batch); returns
// one note per value changed.
std::vector<std::string> clampProfileValues(eng::KeyValueStore& store);

}  // namespace game
