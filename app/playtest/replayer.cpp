/*
 * Replays a recording by building a session from its header, then stepping that session once for
 * each recorded frame. Two observers hang on the runtime for the length of the loop: one feeds the
 * recorded events in before each frame, the other watches each frame for crashes and gathers the
 * outcome. That outcome is compared with the recorded one, and the file entry point turns the
 * result into printed lines and an exit code.
 */
#include "app/playtest/replayer.h"

#include <ostream>

#include "app/playtest/crash_report.h"
#include "app/playtest/input_recorder.h"
#include "app/session.h"
#include "engine/store/memory_store.h"

namespace app::playtest {

// frame_ goes up first, so the first call feeds the events of frame 1. next_ only moves forward,
// which is why the events must be in frame order: one with a late frame number would hold back
// those behind it.
void EventFeeder::beforeFrame(eng::Runtime& rt) {
    ++frame_;
    const auto& events = recording_.events;
    for (; next_ < events.size() && events[next_].frame <= frame_; ++next_) {
        const RecordedEvent& e = events[next_];
        switch (e.kind) {
            case EventKind::Key: rt.input.pressKey(e.key); break;
            case EventKind::TouchBegin: rt.input.touchBegin(e.touchId, e.at); break;
            case EventKind::TouchMove: rt.input.touchMove(e.touchId, e.at); break;
            case EventKind::TouchEnd: rt.input.touchEnd(e.touchId, e.at); break;
            case EventKind::TouchCancel: rt.input.touchCancel(e.touchId); break;
            case EventKind::Focus: rt.notifyFocus(e.focused); break;
            case EventKind::Screen: rt.input.setScreenSize(e.width, e.height); break;
            case EventKind::Load: rt.requestScene(e.scene); break;
            case EventKind::Profile:
                if (e.profile.isText) rt.store().setString(e.profile.key, e.profile.text);
                else rt.store().setInt(e.profile.key, e.profile.number);
                break;
            case EventKind::Clock: rt.clock.setLocalNow(eng::LocalDateTime::fromSeconds(e.clock)); break;
            case EventKind::Wheel: rt.input.turnWheel(e.notches); break;
        }
    }
}

namespace {

// Tells each crash as the replay reaches it.
class CrashLog : public eng::FrameObserver {
public:
    explicit CrashLog(std::ostream* out) : out_(out) {}
    void beforeFrame(eng::Runtime&) override {}
    void afterFrame(eng::Runtime& rt) override {
        // The watch takes in the frame before it is asked about crashes, and does so without a log
        // too, since replay() reads the outcome from it.
        watch.afterFrame(rt);
        if (out_ && watch.newCrashes() > 0)
            *out_ << "replay: crash at frame " << watch.frames() << ": " << explainer_.explain(rt).text() << std::endl;
    }
    RunWatch watch;

private:
    std::ostream* out_;
    CrashExplainer explainer_;
};

}  // namespace

// A negative crashFrame means no crash and is written as "none".
std::string summaryLine(const RunOutcome& o) {
    return "frames " + std::to_string(o.frames) + " point " + std::to_string(o.point) + " collect " +
           std::to_string(o.collect) + " crash " + (o.crashFrame < 0 ? std::string("none") : std::to_string(o.crashFrame));
}

ReplayResult replay(const Recording& r, const std::string& dataDir, std::ostream* log,
                    std::optional<std::chrono::steady_clock::time_point> deadline) {
    constexpr long long kClockEvery = 64;  // frames between looks at the clock
    ReplayResult result;
    // Declared before the session, which is given a pointer to it, so that it is destroyed after
    // the session.
    eng::MemoryStore store;
    loadProfile(store, r.header.profile);
    SessionConfig sc;
    sc.dataDir = dataDir;
    sc.seed = r.header.seed;
    sc.store = &store;
    sc.firstScene = r.header.scene;
    sc.devKeys = r.header.devKeys;
    auto session = Session::create(sc, result.error);
    if (!session) return result;
    result.started = true;
    eng::Runtime& rt = session->rt();
    rt.input.setScreenSize(r.header.width, r.header.height);
    rt.clock.setLocalNow(eng::LocalDateTime::fromSeconds(r.header.clock));
    EventFeeder feeder(r);
    CrashLog crashes(log);
    rt.addFrameObserver(feeder);
    rt.addFrameObserver(crashes);
    for (long long f = 0; f < r.outcome.frames; ++f) {
        rt.step();
        if (rt.failed()) {
            result.error = rt.failure();
            break;
        }
        // f counts from 0, so the clock is looked at after frames 1, 65, 129 and so on; a deadline
        // already past still lets one frame run.
        if (deadline && f % kClockEvery == 0 && std::chrono::steady_clock::now() > *deadline) {
            result.timedOut = true;
            result.error = "the replay ran out of time at frame " + std::to_string(f + 1);
            break;
        }
    }
    // Both observers are locals that die before the session does, so they are taken off the
    // runtime first.
    rt.removeFrameObserver(crashes);
    rt.removeFrameObserver(feeder);
    result.outcome = crashes.watch.outcome(rt);
    // A replay that stopped early never matches, even if its numbers happen to agree.
    result.matches = result.error.empty() && result.outcome == r.outcome;
    return result;
}

int replayFile(const std::string& path, const std::string& dataDir, std::ostream& out, std::ostream& err) {
    Recording r;
    std::string error;
    if (!readRecordingFile(path, r, error)) {
        err << "lanerider: " << error << "\n";
        return 2;
    }
    const ReplayResult result = replay(r, dataDir, &out);
    if (!result.started) {
        err << "lanerider: " << result.error << "\n";
        return 1;
    }
    // A stopped replay still gets its summary, then ends in the DIFFERS branch with 1, because an
    // error rules out a match.
    if (!result.error.empty()) err << "lanerider: the replay stopped: " << result.error << "\n";
    out << "replay: " << summaryLine(result.outcome) << "\n";
    if (result.matches) {
        out << "replay: matches the recording\n";
        return 0;
    }
    out << "replay: DIFFERS from the recording: " << summaryLine(r.outcome) << "\n";
    return 1;
}

}  // namespace app::playtest
