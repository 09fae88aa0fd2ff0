#pragma once
// A recorded session: what it takes to play it again exactly. The seed, the
// first scene, the screen, the calendar and every profile key as the session
// found them, then every input event with the frame it belongs to, and at
// the end how the session came out. docs/playtesting.md describes the file.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "app/playtest/run_watch.h"
#include "engine/core/math.h"
#include "engine/input/input_state.h"
#include "engine/time/clock.h"

namespace app::playtest {

// Version 2 adds the "devkeys" line and the wheel; a version 1 recording
// reads as made without the testers' keys.
inline constexpr int kRecordingVersion = 2;
inline constexpr int kOldestRecordingVersion = 1;
inline constexpr std::string_view kRecordingMagic = "lanerider recording";
// The longest session a recording may hold: ten hours of frames. A replay
// of more would never end for whoever waits on it.
inline constexpr long long kMaxFrames = 10LL * 60 * 60 * 60;

struct ProfileValue {
    std::string key;
    bool isText = false;
    int number = 0;
    std::string text;
    friend bool operator==(const ProfileValue&, const ProfileValue&) = default;
};

enum class EventKind { Key, TouchBegin, TouchMove, TouchEnd, TouchCancel, Focus, Screen, Load, Profile, Clock, Wheel };

// One event, fed before the frame it belongs to (frames count from 1, the
// first frame of the session).
struct RecordedEvent {
    long long frame = 1;
    EventKind kind = EventKind::Key;
    eng::Key key = eng::Key::A;  // Key
    int touchId = 0;             // Touch*
    eng::Vec2 at{};              // TouchBegin, TouchMove, TouchEnd
    float notches = 0;           // Wheel
    bool focused = true;         // Focus
    int width = 0, height = 0;   // Screen
    int scene = 0;               // Load: a scene asked for from outside the game
    ProfileValue profile;        // Profile: a write from outside the game
    std::int64_t clock = 0;      // Clock: the calendar set from outside (LocalDateTime::toSeconds)
    friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
};

struct RecordingHeader {
    std::uint64_t seed = 1;
    int scene = 0;
    int width = 1280, height = 720;
    std::int64_t clock = 0;  // the calendar at the start (LocalDateTime::toSeconds)
    bool devKeys = false;    // the session had the testers' keys on
    std::vector<ProfileValue> profile;  // every key the game keeps, as found
};

struct Recording {
    RecordingHeader header;
    std::vector<RecordedEvent> events;  // in frame order
    RunOutcome outcome;                 // frames is the session's length
};

void writeHeader(std::ostream& out, const RecordingHeader& h);
void writeEvent(std::ostream& out, const RecordedEvent& e);
void writeEnd(std::ostream& out, const RunOutcome& o);

// Reads a whole recording; false with "NAME:LINE: what is wrong".
bool parseRecording(std::string_view text, const std::string& name, Recording& out, std::string& error);
bool readRecordingFile(const std::string& path, Recording& out, std::string& error);

}  // namespace app::playtest
