/*
 * Turns the arguments of lanerider-board into ServerOptions plus the help and quiet flags, or into
 * an error text for the user. parseCommandLine walks the arguments once: flags stand alone, other
 * options take the next argument, and numbers pass through whole() before they are stored. An
 * option left out keeps the value the caller's CommandLine came with; on failure, the options read
 * before the bad one are already written.
 */
#include "server/board_command_line.h"

#include <charconv>
#include <string_view>

namespace board {
namespace {

bool whole(std::string_view text, long long min, long long max, long long& out) {
    long long v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be the number: "80x" stops at the x and is refused, as are an empty
    // text, a leading plus and a value too large for long long. out then keeps its old value.
    if (ec != std::errc{} || p != text.data() + text.size() || v < min || v > max) return false;
    out = v;
    return true;
}

}  // namespace

// The defaults printed here are plain text: a changed default in ServerOptions needs its line here
// changed too, such as 1048576 for 1 << 20.
std::string usage() {
    return "usage: lanerider-board [options]\n"
           "  --db PATH|URL        the board: an SQLite file (default board.db, made on first start)\n"
           "                       or postgresql://USER@HOST/DB\n"
           "  --host ADDRESS       the address to listen on (default 127.0.0.1; 0.0.0.0 for all)\n"
           "  --port N             the port (default 8080; 0 picks a free one and prints it)\n"
           "  --data DIR           the game's data folder (default: the one built with the game)\n"
           "  --workers N          runs replayed at a time (default: one per processor)\n"
           "  --queue N            submissions waiting for a worker before 503 (default 64)\n"
           "  --max-frames N       the longest recording replayed (default 108000, 30 minutes)\n"
           "  --replay-seconds N   the time one replay may take (default 10)\n"
           "  --max-body BYTES     the largest request body (default 1048576)\n"
           "  --quiet              no line per request\n"
           "  --help               this text\n";
}

bool parseCommandLine(int argc, const char* const* argv, CommandLine& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a bad option further along still makes the call
            // fail.
            o.help = true;
            continue;
        }
        if (a == "--quiet") {
            o.quiet = true;
            continue;
        }
        if (i + 1 >= argc) return error = std::string(a) + (a.rfind("--", 0) == 0 ? " needs a value" : ": unknown option"), false;
        // The value is taken whatever it looks like: in "--port -1" the -1 reaches the range check
        // and is refused there.
        const std::string_view v = argv[++i];
        long long n = 0;
        auto number = [&](long long min, long long max) {
            if (whole(v, min, max, n)) return true;
            error = std::string(a) + " expects a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                    ", got '" + std::string(v) + "'";
            return false;
        };
        if (a == "--db" || a == "--host" || a == "--data") {
            if (v.empty()) return error = std::string(a) + " expects a value, got an empty text", false;
            (a == "--db" ? o.server.db : a == "--host" ? o.server.host : o.server.dataDir) = v;
        } else if (a == "--port") {
            if (!number(0, 65535)) return false;
            o.server.port = static_cast<int>(n);
        } else if (a == "--workers") {
            if (!number(1, 1024)) return false;
            o.server.workers = static_cast<int>(n);
        } else if (a == "--queue") {
            if (!number(1, 1000000)) return false;
            o.server.queue = static_cast<std::size_t>(n);
        } else if (a == "--max-frames") {
            // The upper bound is 2160000 frames, ten hours at the 60 a second implied by the usage
            // text's 108000 for 30 minutes.
            if (!number(1, 10LL * 60 * 60 * 60)) return false;
            o.server.limits.maxFrames = n;
        } else if (a == "--replay-seconds") {
            if (!number(1, 3600)) return false;
            o.server.limits.maxTime = std::chrono::seconds(n);
        } else if (a == "--max-body") {
            if (!number(1024, 1LL << 30)) return false;
            o.server.maxBody = static_cast<std::size_t>(n);
        } else {
            return error = "unknown option '" + std::string(a) + "'", false;
        }
    }
    return true;
}

}  // namespace board
