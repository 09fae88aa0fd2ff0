// Recording a session and playing it back: a scripted run comes out the
// same (score, coins, the frame of the crash), the writes a script makes to
// the profile between frames are part of it, and every touch sequence gives
// the frame the same input again.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/playtest/input_recorder.h"
#include "app/playtest/replayer.h"
#include "app/script/script_runner.h"
#include "app/session.h"
#include "engine/runtime.h"
#include "engine/store/memory_store.h"
#include "game/core/class_values.h"

namespace {

namespace pt = app::playtest;

// Records a script run on the run scene; the profile starts as `profile` holds it.
pt::Recording recordScript(const std::string& script, std::uint64_t seed, eng::MemoryStore& profile) {
    // The session gets this wrapper as its store, so profile writes can be reported to the
    // recorder while the values stay in the caller's profile.
    pt::ObservedStore observed(profile);
    app::SessionConfig sc;
    sc.dataDir = LR_DATA_DIR;
    sc.seed = seed;
    sc.store = &observed;
    sc.firstScene = 1;
    pt::RecordingHeader h;
    h.seed = seed;
    h.scene = 1;
    // Taken before the session exists: the header must hold the profile the run started from, not
    // one the session has already written to.
    h.profile = pt::snapshotProfile(profile);
    std::string error;
    auto session = app::Session::create(sc, error);
    EXPECT_TRUE(session) << error;
    // EXPECT lets the function go on, and ASSERT cannot be used where a value is returned, so a
    // failed start has to leave here before the session is used.
    if (!session) return {};
    eng::Runtime& rt = session->rt();
    // Screen size and calendar time come from the running session, so they are filled in after it
    // is created but before the recorder takes the header.
    h.width = rt.input.screenWidth();
    h.height = rt.input.screenHeight();
    h.clock = rt.clock.localNow().toSeconds();
    std::ostringstream file;
    pt::InputRecorder recorder(file, h);
    // The recorder has two sources: the store for profile writes and the runtime for what happens
    // around each frame. Both are connected before the script runs, or its first lines would be
    // lost.
    observed.setRecorder(&recorder);
    rt.addFrameObserver(recorder);
    std::ostringstream out, err;
    app::ScriptRunner runner(*session, out, err);
    EXPECT_EQ(runner.runText(script, "run.lrs"), 0) << err.str();
    // Finishing comes before the text is parsed, since a recording without its end line is
    // refused. The recorder is a local destroyed before the session and the store wrapper, so both
    // links to it are cut afterwards.
    recorder.finish(rt);
    observed.setRecorder(nullptr);
    rt.removeFrameObserver(recorder);
    pt::Recording r;
    EXPECT_TRUE(pt::parseRecording(file.str(), "run.lrrec", r, error)) << error << "\n" << file.str();
    return r;
}

TEST(Replay, AScriptedRunComesOutTheSame) {
    // The rider steers a little and then rides on until the course stops it.
    const std::string script =
        "profile set scrmltp 3\n"
        "load 1\n"
        "frames 30\n"
        "swipe left\n"
        "frames 20\n"
        "key W\n"
        "frames 40\n"
        "touch begin 640 360\n"
        "touch move 900 360\n"
        "touch end 900 360\n"
        "until var runtype == -9 within 1500\n"
        "frames 30\n";
    eng::MemoryStore profile;
    profile.setInt("gold", 77);
    const pt::Recording r = recordScript(script, 5, profile);
    // Guards against an empty comparison: a session that hardly ran, never crashed or scored
    // nothing could match its replay and prove little.
    ASSERT_GT(r.outcome.frames, 100);
    ASSERT_GT(r.outcome.crashFrame, 0) << "the scripted ride should end in a crash";
    ASSERT_GT(r.outcome.point, 0);

    // The script's own write before the reload is in the recording.
    bool profileWrite = false, load = false;
    for (const pt::RecordedEvent& e : r.events) {
        profileWrite = profileWrite || (e.kind == pt::EventKind::Profile && e.profile.key == "scrmltp");
        load = load || e.kind == pt::EventKind::Load;
    }
    EXPECT_TRUE(profileWrite);
    EXPECT_TRUE(load);

    std::ostringstream log;
    const pt::ReplayResult again = pt::replay(r, LR_DATA_DIR, &log);
    ASSERT_TRUE(again.started) << again.error;
    EXPECT_TRUE(again.matches) << "recorded " << pt::summaryLine(r.outcome) << "\nreplayed " << pt::summaryLine(again.outcome);
    EXPECT_EQ(again.outcome, r.outcome);
    // The crash must be logged at the recorded frame, not only counted in the outcome.
    EXPECT_NE(log.str().find("replay: crash at frame " + std::to_string(r.outcome.crashFrame) + ": "), std::string::npos)
        << log.str();

    // Without the script's write the score ticks slower: the replay differs.
    pt::Recording withoutWrite = r;
    // Takes out the profile events only; the starting profile in the header, with its 77 gold,
    // stays.
    std::erase_if(withoutWrite.events, [](const pt::RecordedEvent& e) { return e.kind == pt::EventKind::Profile; });
    const pt::ReplayResult other = pt::replay(withoutWrite, LR_DATA_DIR, nullptr);
    EXPECT_FALSE(other.matches);
    EXPECT_LT(other.outcome.point, r.outcome.point);
}

// What a frame's input holds, as the game reads it.
struct InputSnapshot {
    std::vector<eng::Touch> touches;
    std::vector<bool> keys;
    int width = 0, height = 0;
    // Exact comparison, positions included. The sizes are compared first, so the loop can index
    // both touch lists with one counter.
    friend bool operator==(const InputSnapshot& a, const InputSnapshot& b) {
        if (a.touches.size() != b.touches.size() || a.keys != b.keys || a.width != b.width || a.height != b.height)
            return false;
        for (std::size_t i = 0; i < a.touches.size(); ++i)
            if (a.touches[i].id != b.touches[i].id || !(a.touches[i].position == b.touches[i].position) ||
                a.touches[i].phase != b.touches[i].phase)
                return false;
        return true;
    }
};

// Keeps a copy of the input at the start of each frame. Registered beside the recorder and later
// beside the feeder, it gives two lists that can be compared frame by frame.
class InputLog : public eng::FrameObserver {
public:
    void beforeFrame(eng::Runtime& rt) override {
        InputSnapshot s;
        s.touches = rt.input.touches();
        // Key::Count is the end of the enum, so the flags follow its order and a key added before
        // it is covered too.
        for (int k = 0; k < static_cast<int>(eng::Key::Count); ++k) s.keys.push_back(rt.input.keyDown(static_cast<eng::Key>(k)));
        s.width = rt.input.screenWidth();
        s.height = rt.input.screenHeight();
        frames.push_back(s);
    }
    std::vector<InputSnapshot> frames;
};

// A runtime with an empty store and fresh ClassValues but no session. The store is declared before
// the runtime that points to it, so it is destroyed after it.
struct BareRuntime {
    eng::MemoryStore store;
    std::unique_ptr<eng::Runtime> rt;
    BareRuntime() {
        eng::RuntimeConfig c;
        c.store = &store;
        rt = std::make_unique<eng::Runtime>(c);
        rt->setContext(std::make_shared<game::ClassValues>());
    }
};

TEST(Replay, EveryTouchSequenceGivesTheFrameItsInputAgain) {
    BareRuntime original;
    eng::Runtime& rt = *original.rt;
    std::ostringstream file;
    pt::RecordingHeader h;
    pt::InputRecorder recorder(file, h);
    InputLog seen;
    rt.addFrameObserver(recorder);
    rt.addFrameObserver(seen);
    eng::InputState& in = rt.input;
    // Input given between two calls belongs to the next frame. The third call has no new input,
    // yet it must still count as a frame in the recording.
    const auto frame = [&] { rt.step(); };
    in.touchBegin(0, {100, 200});
    frame();
    in.touchMove(0, {150.5f, 200});
    frame();
    frame();  // resting
    in.touchEnd(0, {160, 210});
    in.touchBegin(1, {10, 20});  // a tap within one frame: begins and ends at once
    in.touchEnd(1, {12, 22});
    frame();
    in.touchBegin(2, {300, 300});
    in.touchMove(2, {310, 305});  // still "began" this frame, at the new place
    frame();
    in.touchMove(2, {320, 320});
    in.touchCancel(2);  // moved, then taken away by the system
    in.touchBegin(3, {1, 1});
    frame();
    in.touchBegin(3, {5, 5});  // the same finger down again
    in.pressKey(eng::Key::A);
    in.pressKey(eng::Key::Enter);
    in.setScreenSize(640, 480);
    frame();
    in.touchCancel(3);
    frame();
    recorder.finish(rt);

    pt::Recording r;
    std::string error;
    ASSERT_TRUE(pt::parseRecording(file.str(), "touches.lrrec", r, error)) << error << "\n" << file.str();
    // One for each frame() call above.
    ASSERT_EQ(r.outcome.frames, 8);

    BareRuntime again;
    pt::EventFeeder feeder(r);
    InputLog replayed;
    again.rt->addFrameObserver(feeder);
    // Added after the feeder: the log reads the input in beforeFrame, when the feeder must already
    // have put in that frame's events.
    again.rt->addFrameObserver(replayed);
    for (long long f = 0; f < r.outcome.frames; ++f) again.rt->step();
    ASSERT_EQ(replayed.frames.size(), seen.frames.size());
    for (std::size_t f = 0; f < seen.frames.size(); ++f) EXPECT_TRUE(replayed.frames[f] == seen.frames[f]) << "frame " << f + 1;
}

TEST(Replay, FocusAndCalendarChangesBetweenFramesAreKept) {
    BareRuntime original;
    eng::Runtime& rt = *original.rt;
    std::ostringstream file;
    pt::RecordingHeader h;
    // The header starts at the runtime's own time. Exactly three events are expected below, so the
    // first frame must not record a clock change.
    h.clock = rt.clock.localNow().toSeconds();
    pt::InputRecorder recorder(file, h);
    rt.addFrameObserver(recorder);
    rt.step();
    // Made after frame 1 and before frame 2, this change and the new date are recorded under frame
    // 2, the first frame that can see them.
    rt.notifyFocus(false);
    eng::LocalDateTime later;
    ASSERT_TRUE(eng::LocalDateTime::parse("2031-07-04 12:00:00", later));
    rt.clock.setLocalNow(later);
    rt.step();
    rt.notifyFocus(true);
    rt.step();
    recorder.finish(rt);

    pt::Recording r;
    std::string error;
    ASSERT_TRUE(pt::parseRecording(file.str(), "focus.lrrec", r, error)) << error;
    // Stops before the indexing below if an event is missing; an extra one would mean that plain
    // stepping was recorded as a change.
    ASSERT_EQ(r.events.size(), 3u) << file.str();
    EXPECT_EQ(r.events[0].kind, pt::EventKind::Focus);
    EXPECT_FALSE(r.events[0].focused);
    EXPECT_EQ(r.events[0].frame, 2);
    EXPECT_EQ(r.events[1].kind, pt::EventKind::Clock);
    EXPECT_EQ(r.events[1].clock, later.toSeconds());
    EXPECT_EQ(r.events[1].frame, 2);
    EXPECT_EQ(r.events[2].kind, pt::EventKind::Focus);
    EXPECT_TRUE(r.events[2].focused);
    EXPECT_EQ(r.events[2].frame, 3);
}

}  // namespace
