#pragma once
// Plays a recording again, headless: a fresh session with the recorded seed
// and first scene, on an in-memory profile loaded with the recorded values
// (the player's own profile is never opened), the recorded screen and
// calendar, and each frame's events fed before the frame. It reports each
// crash as it happens and, at the end, how the replay came out beside how
// the recording says the session did.
#include <chrono>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/playtest/recording.h"

namespace app::playtest {

// Feeds a recording's events before their frames.
class EventFeeder : public eng::FrameObserver {
public:
    explicit EventFeeder(const Recording& r) : recording_(r) {}
    void beforeFrame(eng::Runtime& rt) override;

private:
    const Recording& recording_;
    std::size_t next_ = 0;
    long long frame_ = 0;
};

struct ReplayResult {
    bool started = false;  // the session could be made
    RunOutcome outcome;
    bool matches = false;  // the same frames, score, coins and crash frame as recorded
    std::string error;
    bool timedOut = false;  // stopped at the deadline before the recording's last frame
};

// `log` receives a line per crash; nothing is printed at the end (see summaryLine).
// With a deadline the replay stops there (timedOut), checked every few frames.
ReplayResult replay(const Recording& r, const std::string& dataDir, std::ostream* log,
                    std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);

// "frames 5000 point 1234 collect 12 crash 4100"
std::string summaryLine(const RunOutcome& o);

// Reads and replays a file for main: prints the summary and whether it
// matches; returns the exit code (0 matches, 1 differs or the game stopped,
// 2 a bad file).
int replayFile(const std::string& path, const std::string& dataDir, std::ostream& out, std::ostream& err);

}  // namespace app::playtest
