// The recording file: what is written reads back the same, and a damaged
// file is refused with the line that is wrong.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/playtest/recording.h"

namespace {

using app::playtest::EventKind;
using app::playtest::ProfileValue;
using app::playtest::RecordedEvent;
using app::playtest::Recording;

// Builds an event with its frame and kind; the caller then fills in the fields that this kind
// uses. The tests put such events into a Recording, write it as text and parse that text back,
// comparing events and outcome as whole values. The refusal tests go the other way and hand the
// parser text written by hand, so the exact wording of the format is fixed there.
RecordedEvent ev(long long frame, EventKind kind) {
    RecordedEvent e;
    e.frame = frame;
    e.kind = kind;
    return e;
}

// Header, events, end line: the parser accepts no other order, since it refuses a seed after the
// first event and anything after the end line.
std::string write(const Recording& r) {
    std::ostringstream out;
    app::playtest::writeHeader(out, r.header);
    for (const RecordedEvent& e : r.events) app::playtest::writeEvent(out, e);
    app::playtest::writeEnd(out, r.outcome);
    return out.str();
}

TEST(Recording, EverythingWrittenReadsBackTheSame) {
    Recording r;
    // The largest unsigned 64-bit value; reading the seed through a signed type or a double would
    // not bring it back.
    r.header.seed = 18446744073709551615ull;
    r.header.scene = 1;
    r.header.width = 800;
    r.header.height = 480;
    eng::LocalDateTime t;
    ASSERT_TRUE(eng::LocalDateTime::parse("2026-02-28 23:59:58", t));
    r.header.clock = t.toSeconds();
    r.header.devKeys = true;
    // Each entry is key, whether it holds text, number, text. The format goes line by line, so the
    // newline inside the text must be escaped, as must the quote and the backslash.
    r.header.profile = {{"gold", false, -12, ""}, {"wordofday", true, 0, "SAY \"HI\" \\ \n"}, {"statechars", true, 0, ""}};

    RecordedEvent key = ev(1, EventKind::Key);
    key.key = eng::Key::Escape;
    RecordedEvent tester = ev(1, EventKind::Key);
    tester.key = eng::Key::T;
    RecordedEvent begin = ev(2, EventKind::TouchBegin);
    begin.touchId = 3;
    begin.at = {640.1f, 0.000123f};  // floats must come back bit for bit
    // Copies carry the touch id along: move keeps id 3 and frame 2 from begin, and end keeps
    // move's position but goes to frame 5.
    RecordedEvent move = begin;
    move.kind = EventKind::TouchMove;
    // 719.99994 is the float just below 720; written with a stream's usual six digits it would
    // come back as 720.
    move.at = {1e-7f, 719.99994f};
    RecordedEvent end = move;
    end.kind = EventKind::TouchEnd;
    end.frame = 5;
    RecordedEvent cancel = ev(5, EventKind::TouchCancel);
    cancel.touchId = -1;
    RecordedEvent focus = ev(6, EventKind::Focus);
    focus.focused = false;
    RecordedEvent screen = ev(6, EventKind::Screen);
    screen.width = 1920;
    screen.height = 1080;
    RecordedEvent load = ev(7, EventKind::Load);
    load.scene = 4;
    RecordedEvent profile = ev(7, EventKind::Profile);
    profile.profile = {"worddate", true, 0, "01/03/2026"};
    RecordedEvent wheel = ev(8, EventKind::Wheel);
    // A version 1 file refuses wheel events and the devkeys line, so this recording reads back
    // only if the writer marks it as version 2.
    wheel.notches = -2.5f;
    RecordedEvent clock = ev(9, EventKind::Clock);
    clock.clock = t.toSeconds() + 86400 * 400;
    // Frames run 1, 1, 2, 2, 5, 5, 6, 6, 7, 7, 8, 9: several events may share a frame, but none
    // may step back. The outcome's 9 frames just cover the last event; an end at 8 would be
    // refused.
    r.events = {key, tester, begin, move, end, cancel, focus, screen, load, profile, wheel, clock};
    r.outcome = {9, 1234, 56, 8};

    Recording back;
    std::string error;
    ASSERT_TRUE(app::playtest::parseRecording(write(r), "r.lrrec", back, error)) << error;
    EXPECT_EQ(back.header.seed, r.header.seed);
    EXPECT_EQ(back.header.scene, 1);
    EXPECT_EQ(back.header.width, 800);
    EXPECT_EQ(back.header.height, 480);
    EXPECT_EQ(back.header.clock, r.header.clock);
    EXPECT_TRUE(back.header.devKeys);
    EXPECT_EQ(back.header.profile, r.header.profile);
    EXPECT_EQ(back.events, r.events);
    EXPECT_EQ(back.outcome, r.outcome);

    // A session that never crashed says so.
    r.outcome.crashFrame = -1;
    // -1 means no crash and is "crash none" in the file. Frames count from 1, so it cannot be
    // written as crash 0, which the parser refuses.
    ASSERT_TRUE(app::playtest::parseRecording(write(r), "r.lrrec", back, error)) << error;
    EXPECT_EQ(back.outcome.crashFrame, -1);
}

TEST(Recording, ADamagedFileIsRefusedNamingItsLine) {
    const std::string head = "lanerider recording 1\nseed 7\nscene 1\n";
    struct Case {
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"", "r.lrrec: empty file"},
        {"lanerider replay 1\n", "r.lrrec:1: not a lanerider recording"},
        {"lanerider recording 3\n", "r.lrrec:1: recording version 3 (this game reads versions 1 to 2)"},
        // The testers' keys came with version 2.
        {head + "devkeys on\n", "r.lrrec:4: unknown line 'devkeys'"},
        {head + "frame 2 wheel 1\n", "r.lrrec:4: unknown event 'wheel'"},
        {"lanerider recording 2\nseed 7\nscene 1\ndevkeys yes\n", "r.lrrec:4: usage: devkeys on|off"},
        // Cut short while the session was still writing.
        {head + "frame 3 key A\n", "r.lrrec:4: the recording stops without its 'end' line"},
        {head + "frame 3 key Q\nend 4 point 0 collect 0 crash none\n", "r.lrrec:4: usage: frame N key"},
        {head + "frame 3 key A\nframe 2 key D\n", "r.lrrec:5: frame 2 comes after frame 3"},
        {head + "frame 0 key A\n", "r.lrrec:4: usage: frame N EVENT"},
        {head + "frame 3 touch begin 0 12 x\n", "r.lrrec:4: usage: frame N touch"},
        {head + "frame 3 touch slide 0 1 2\n", "r.lrrec:4: unknown touch phase 'slide'"},
        {head + "frame 3 jump\n", "r.lrrec:4: unknown event 'jump'"},
        {head + "profile golds 3\n", "r.lrrec:4: 'golds' is not a key of the profile"},
        {head + "profile gold many\n", "r.lrrec:4: profile key gold holds a whole number"},
        {head + "profile word \"open\n", "r.lrrec:4: a quoted text is not closed"},
        {head + "frame 2 key A\nseed 8\n", "r.lrrec:5: 'seed' belongs before the first frame event"},
        {"lanerider recording 1\nframe 1 key A\n", "r.lrrec:2: the seed and the scene come before"},
        {head + "frame 9 key A\nend 8 point 0 collect 0 crash none\n", "r.lrrec:5: the session ends at frame 8"},
        {head + "end 8 point 0 collect 0 crash 0\n", "r.lrrec:4: usage: end FRAMES"},
        {head + "end 8 point 0 collect 0 crash none\nframe 9 key A\n", "r.lrrec:5: nothing may follow the 'end' line"},
        {head + "clock 2026-02-30 10:00:00\n", "r.lrrec:4: usage: clock"},
    };
    for (const Case& c : cases) {
        Recording r;
        std::string error;
        EXPECT_FALSE(app::playtest::parseRecording(c.text, "r.lrrec", r, error)) << c.text;
        // True when the error starts with the expected text. The cases can thus stop early, as
        // "usage: frame N touch" does, and leave the rest of a usage message free to change.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error << "\nfor:\n" << c.text;
    }
}

// Recordings made before the testers' keys replay as sessions without them.
TEST(Recording, AVersionOneRecordingReadsWithoutTheTestersKeys) {
    Recording r;
    std::string error;
    ASSERT_TRUE(
        app::playtest::parseRecording("lanerider recording 1\nseed 7\nscene 1\nframe 2 key ENTER\n"
                                      "end 3 point 0 collect 0 crash none\n",
                                      "r.lrrec", r, error))
        << error;
    EXPECT_FALSE(r.header.devKeys);
    ASSERT_EQ(r.events.size(), 1u);
    // The file spells the key ENTER; the parser maps that name to the enum value.
    EXPECT_EQ(r.events[0].key, eng::Key::Enter);
}

TEST(Recording, AMissingFileIsAnError) {
    Recording r;
    std::string error;
    EXPECT_FALSE(app::playtest::readRecordingFile("/nonexistent/x.lrrec", r, error));
    // The path stands without a line number, as nothing was read.
    EXPECT_EQ(error, "/nonexistent/x.lrrec: cannot open the recording");
}

}  // namespace
