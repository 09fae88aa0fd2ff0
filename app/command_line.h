#pragma once
// The command line of lanerider.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::optional<long long> frames;  // stop after this many frames
    int scene = 0;
    bool sceneGiven = false;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string profile;  // empty: the default profile path
    std::string script;
    std::string data;     // empty: the installed data folder
    bool traceMessages = false;
    bool socialOff = false;
    bool devKeys = false;  // --dev-keys: the testers' shortcuts
    std::string socialUrl;  // --social http://HOST:PORT: the shared leaderboard
    // Window build.
    std::string screenshot;
    std::vector<std::string> fonts;
    bool stats = false;
    int width = 1280;
    int height = 720;
    std::string quality;  // --quality: "auto", "high", "low"; empty when not given
    // Playtesting.
    std::string record;
    std::string replay;
    bool bot = false;
    bool soakReport = false;  // with --bot --headless: sample memory and judge its growth
    int mission = 0;          // with --bot: the mission 1..40 it plays (0: a free run)
};

// Parses argv; on a mistake returns false with a message naming it.
bool parseCommandLine(int argc, const char* const* argv, Options& out, std::string& error);
std::string usage();

}  // namespace app
