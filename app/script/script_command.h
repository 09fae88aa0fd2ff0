#pragma once
// The parsed form of a script line (docs/scripting.md). The parser checks
// everything that does not depend on the running scene, so these hold values
// that are already known to be well formed.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_state.h"
#include "engine/time/clock.h"

namespace app::script {

enum class Op { Eq, Ne, Lt, Le, Gt, Ge };

enum class Field {
    Active, Text, Position, PositionX, PositionY, PositionZ,
    World, WorldX, WorldY, WorldZ, State, Sprite, Name, Tag, Count
};

// What a print or a condition reads: a class-wide value, a profile key or a
// field of the object a path names.
struct Subject {
    enum class Kind { Var, Profile, Object };
    Kind kind = Kind::Object;
    std::string name;       // the value's name, the key or the object path
    Field field = Field::Active;
    std::string fieldName;  // as written ("position.x"), for output
};

struct Condition {
    Subject subject;
    Op op = Op::Eq;
    std::string expected;
    std::string text;  // the condition as written, for messages
};

enum class TouchKind { Begin, Move, End, Cancel };
enum class SwipeDirection { Left, Right, Up, Down };

struct RunFrames { long long frames = 0; };
struct RunSeconds { double seconds = 0; };
struct PressKey { eng::Key key = eng::Key::A; };
struct TurnWheel { float notches = 0; };
struct TouchEvent {
    TouchKind kind = TouchKind::Begin;
    eng::Vec2 at;
};
struct Swipe { SwipeDirection direction = SwipeDirection::Left; };
struct Tap { std::string path; };
struct LoadScene { int index = 0; };
struct SetScreen { int width = 0, height = 0; };
struct SetFocus { bool focused = true; };
// How the sandbox video service ends the videos it shows from now on.
struct SetVideoEnding { bool watch = true; };
// The local social service: sign-in or the reports succeed or fail from now
// on, or its state is printed; with the shared leaderboard, Sync waits for
// the board's answers to everything asked so far.
struct SocialCommand {
    enum Kind { SignIn, Reports, State, Sync } kind = State;
    bool ok = true;
};
// The answer to the sandbox store's open purchase dialog.
enum class StoreAnswer { Approve, Cancel, Fail };
struct AnswerStore { StoreAnswer answer = StoreAnswer::Approve; };
struct SetClock { eng::LocalDateTime when; };
struct ProfileSet {
    std::string key;
    bool isInt = false;
    int intValue = 0;
    std::string textValue;
};
struct ProfileGet { std::string key; };
struct Print { Subject subject; };
struct Expect { Condition condition; };
struct Until {
    Condition condition;
    long long within = 0;
};
struct Echo { std::string text; };

using Action = std::variant<RunFrames, RunSeconds, PressKey, TurnWheel, TouchEvent, Swipe, Tap, LoadScene, SetScreen,
                            SetFocus, SetVideoEnding, SocialCommand, AnswerStore, SetClock, ProfileSet, ProfileGet,
                            Print, Expect, Until, Echo>;

struct ScriptLine {
    int line = 0;
    Action action;
};

// How many frames `until` waits when the line does not say.
inline constexpr long long kDefaultUntilFrames = 36000;

const char* opText(Op op);
// A number as scripts write them ("12", "-0.5"); false for anything else.
bool parseScriptNumber(std::string_view text, double& out);

}  // namespace app::script
