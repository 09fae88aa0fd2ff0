#pragma once
// The testers' keys: shortcuts that hand out what play should earn (T on the
// word page completes the word). Off unless the session turns them on
// (--dev-keys, or a recording made with it), so no player meets them.
namespace eng {
class Runtime;
}

namespace game {

struct DeveloperKeys {
    bool on = false;
};

void enableDeveloperKeys(eng::Runtime& rt);
bool developerKeysOn(const eng::Runtime& rt);

}  // namespace game
