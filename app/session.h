#pragma once
// One game session: the Runtime with the game installed, its data booted and
// the first scene loaded. The window, the headless loop, scripts and tests
// all start the game through here.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/runtime.h"

namespace app {

struct SessionConfig {
    std::string dataDir;
    std::uint64_t seed = 1;
    eng::KeyValueStore* store = nullptr;
    eng::AudioBackend* audio = nullptr;
    int firstScene = 0;
    bool traceMessages = false;
    bool socialOff = false;  // no social service: every call fails
    bool devKeys = false;    // the testers' keys (game/core/developer_keys.h)
    // The shared leaderboard's address (--social http://..., or the last one
    // the profile kept) and the data version its server checks; empty: the
    // local provider, and no switch on the options page.
    std::string socialUrl, dataVersion;
    // Where notes about the profile go (values clamped into range); none: not told.
    std::ostream* messages = nullptr;
    // What the game knows of the machine before its first scene: the GL
    // renderer, the quality asked for on the command line, the screen size.
    eng::DeviceInfo device;
    int screenWidth = 1280, screenHeight = 720;
};

class Session {
public:
    // nullptr with a message when the data or the first scene cannot be loaded.
    static std::unique_ptr<Session> create(const SessionConfig& config, std::string& error);

    eng::Runtime& rt() { return *rt_; }

private:
    std::unique_ptr<eng::Runtime> rt_;
};

// The data folder: --data, else $LANERIDER_DATA, else the one built with the game.
std::string resolveDataDir(const std::string& fromCommandLine);

}  // namespace app
