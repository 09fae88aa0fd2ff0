/*
 * Turns the arguments of lanerider into an Options record and holds the help text.
 * parseCommandLine walks the arguments once from left to right, takes an option's value from the
 * argument after it, and stops at the first mistake with a message in error. Once the walk is done
 * it refuses combinations that cannot go together. It opens no file and no profile: main reads the
 * filled fields and decides what they lead to. Fields whose options are absent keep the defaults
 * set in Options.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "platform/board_client.h"

namespace app {
namespace {

// Takes text only when the whole of it is a number of type T not below min. Empty text and numbers
// too large for T fail through ec, while "12x" fails because from_chars stops before the x and not
// at the end. Leading spaces and a plus sign are refused too, and so is a minus for an unsigned T.
// out is written on success alone, so a default in it survives a failure.
template <class T>
bool parseNumber(std::string_view text, T& out, T min) {
    T v{};
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || p != text.data() + text.size() || v < min) return false;
    out = v;
    return true;
}

}  // namespace

// main prints this on standard output for --help and on standard error after a mistake. The
// defaults named in it are plain text: 1280x720 repeats Options and 18000 repeats
// kBotDefaultFrames in main.cpp, so a change there has to be made here as well.
std::string usage() {
    return "usage: lanerider [options]\n"
           "  --headless          run without a window, as fast as the CPU allows\n"
           "  --frames N          stop after N frames\n"
           "  --scene N           start in scene N (0 home, 1 run, 2 scooters, 3 shop, 4 mission map,\n                      9 engine demo)\n"
           "  --seed N            seed of the random source (default: from the clock)\n"
           "  --profile PATH      the saved profile to use (default: ~/.local/share/lanerider/profile.db)\n"
           "  --script FILE       run an automation script (headless; with --screenshot, in a\n"
           "                      window whose picture one frame after the script's end\n"
           "                      is the PNG)\n"
           "  --data DIR          the game's data folder\n"
           "  --trace-messages    report named messages that nobody answers\n"
           "  --size WxH          window size (default 1280x720)\n"
           "  --quality Q         drawing quality for this launch, in place of the options\n"
           "                      page's: auto (by the screen and the GPU), high or low\n"
           "  --font PATH         a font to try before the system fonts (may repeat)\n"
           "  --screenshot FILE   render the last frame to a PNG and exit (with --frames)\n"
           "  --stats             print the time to the first drawn frame, and frame-time\n"
           "                      percentiles at exit\n"
           "  --record FILE       record the seed, profile and inputs of the session (window,\n"
           "                      --headless, --bot or --script)\n"
           "  --replay FILE       replay a recording headless, on a profile of its own\n"
           "  --bot               let the autopilot play the run scene (headless: --frames\n"
           "                      defaults to 18000 and the statistics are printed)\n"
           "  --mission N         with --bot: play mission N (1..40); headless, stop when it is won\n"
           "  --soak-report       with --bot --headless: sample resident memory every minute\n"
           "                      of play and fail if it keeps growing\n"
           "  --social on|off|URL the social game service (default on: the local one, or the\n"
           "                      shared leaderboard last used if its options switch is on); off:\n"
           "                      every sign-in and report fails; http://HOST:PORT: the local one\n"
           "                      with the shared leaderboard there (lanerider-board): each new\n"
           "                      record is sent to be replayed, the leaderboard shows its top list;\n"
           "                      kept, with the options page's switch turned on\n"
           "  --dev-keys          testers' shortcuts: T on the word page completes the word\n"
           "                      (off for players; a recording keeps the setting)\n"
           "  --help              this text\n"
           "  --version           the version\n";
}

// After a false return, o still holds what was read before the mistake, so the caller should use
// error alone. --help and --version only set flags and do not end the walk: a mistake after them
// is still reported as one.
bool parseCommandLine(int argc, const char* const* argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Moves i onto the value, so that the loop does not read it as an option next. Whatever
        // follows is taken, even if it begins with dashes. At the end of the list it returns null
        // with a message such as "--frames needs a number of frames".
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--trace-messages") {
            o.traceMessages = true;
        } else if (a == "--dev-keys") {
            o.devKeys = true;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--bot") {
            o.bot = true;
        } else if (a == "--social") {
            const char* v = value("on, off or a board's address");
            if (!v) return false;
            const std::string_view s = v;
            if (s.rfind("http", 0) == 0) {
                // checkUrl leaves its reason in error, and the option's name is put before it. The
                // comma expression sets error first and then returns false; the other mistakes
                // below use the same form.
                if (!plat::BoardClient::checkUrl(v, error)) return error = "--social " + error, false;
                o.socialUrl = v;
            } else if (s != "on" && s != "off") {
                return error = "--social expects on, off or http://HOST:PORT, got '" + std::string(v) + "'", false;
            }
            // An address counts as on, so a URL after an earlier "off" turns the service on again.
            // With "off" after a URL the address stays in socialUrl, but boardAddress in main.cpp
            // looks at socialOff first.
            o.socialOff = s == "off";
        } else if (a == "--mission") {
            const char* v = value("a mission number");
            if (!v) return false;
            // parseNumber checks only the lower bound, so the upper one is tested here. 0 is
            // refused because in Options it means that no mission was given.
            if (!parseNumber<int>(v, o.mission, 1) || o.mission > 40)
                return error = "--mission expects a mission number 1..40, got '" + std::string(v) + "'", false;
        } else if (a == "--soak-report") {
            o.soakReport = true;
        } else if (a == "--frames") {
            const char* v = value("a number of frames");
            long long n = 0;
            if (!v) return false;
            if (!parseNumber<long long>(v, n, 0)) return error = "--frames expects a whole number >= 0, got '" + std::string(v) + "'", false;
            // The optional keeps "no limit" apart from zero: in a plain headless run --frames 0
            // ends before the first step, while without the option the run goes on until it fails
            // or quits.
            o.frames = n;
        } else if (a == "--scene") {
            const char* v = value("a scene index");
            if (!v) return false;
            if (!parseNumber<int>(v, o.scene, 0)) return error = "--scene expects a scene index (0 home, 1 run, 2 scooters, 3 shop, 4 mission map), got '" + std::string(v) + "'", false;
            // Tells --scene 0 from no --scene at all: main moves the bot to scene 1 only when no
            // scene was asked for.
            o.sceneGiven = true;
        } else if (a == "--seed") {
            const char* v = value("a number");
            if (!v) return false;
            if (!parseNumber<std::uint64_t>(v, o.seed, 0)) return error = "--seed expects a whole number >= 0, got '" + std::string(v) + "'", false;
            // With --seed 0 the seed really is 0; without this flag main takes one from the clock.
            o.seedGiven = true;
        } else if (a == "--size") {
            const char* v = value("WIDTHxHEIGHT");
            if (!v) return false;
            const std::string_view s = v;
            // "800x600" splits at index 3 into "800" and "600". "800x" fails on its empty second
            // half, and "800x600x2" fails because "600x2" is not wholly a number.
            const std::size_t x = s.find('x');
            if (x == std::string_view::npos || !parseNumber<int>(s.substr(0, x), o.width, 64) ||
                !parseNumber<int>(s.substr(x + 1), o.height, 64))
                return error = "--size expects WIDTHxHEIGHT (at least 64x64), got '" + std::string(v) + "'", false;
        } else if (a == "--quality") {
            const char* v = value("auto, high or low");
            if (!v) return false;
            const std::string_view q = v;
            if (q != "auto" && q != "high" && q != "low")
                return error = "--quality expects auto, high or low, got '" + std::string(q) + "'", false;
            o.quality = q;
        } else if (a == "--profile" || a == "--script" || a == "--data" || a == "--screenshot" || a == "--font" ||
                   a == "--record" || a == "--replay") {
            const char* v = value("a path");
            if (!v) return false;
            // In Options an empty path means that the option was not given, so an empty --replay
            // would otherwise quietly start an ordinary session.
            if (!*v) return error = std::string(a) + " expects a path, got an empty text", false;
            if (a == "--profile") o.profile = v;
            else if (a == "--script") o.script = v;
            else if (a == "--data") o.data = v;
            else if (a == "--screenshot") o.screenshot = v;
            else if (a == "--font") o.fonts.emplace_back(v);
            else if (a == "--record") o.record = v;
            else o.replay = v;
        } else {
            // Bare words end up here too, as there are no positional arguments.
            error = "unknown option '" + std::string(a) + "'";
            return false;
        }
    }
    // The combinations are checked after the walk, so the order of the options on the line does
    // not matter.
    if (!o.script.empty() && !o.replay.empty()) return error = "--script and --replay cannot be used together", false;
    if (!o.replay.empty() && (o.bot || !o.record.empty()))
        return error = "--replay plays a recording as it is: it takes neither --bot nor --record", false;
    if (o.bot && !o.script.empty()) return error = "--bot and --script cannot be used together", false;
    if (o.soakReport && !(o.bot && o.headless)) return error = "--soak-report needs --bot and --headless", false;
    // Any mission that passed the range check is at least 1, so nonzero means that it was given.
    if (o.mission && !o.bot) return error = "--mission needs --bot", false;
    return true;
}

}  // namespace app
