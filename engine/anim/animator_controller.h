#pragma once
// The data of one animator controller, as read from data/anims/<path>.anim
// (docs/animation.md): named states, each a clip with a length, a loop flag,
// property tracks and events, plus trigger transitions between states.
// Controllers are read once at boot and never change while animators point
// into them.
#include <string>
#include <vector>

#include "engine/core/message_arg.h"
#include "engine/core/name.h"

namespace eng {

// Frame times add up in float, so a key or event this close ahead of the
// clock counts as reached (a 0.25 s event fires on the 15th frame at 60 Hz,
// not the 16th).
inline constexpr double kAnimTimeSlack = 1e-4;

// A time as messages show it: "0.45", "1".
std::string animTimeText(double seconds);

// What a track writes. Position, rotation and scale act on the target's
// local transform; colour and fill on its Image (colour falls back to a Text).
enum class AnimChannel { Position, Rotation, Scale, Active, Color, Fill };

struct AnimKey {
    float time = 0;
    float value = 0;
    // Written TIME:current: the value the property has when the state is
    // entered, so a clip can start from wherever an earlier one left off.
    bool current = false;
};

struct AnimTrack {
    int target = -1;  // index into AnimatorController::targets; -1: the animator's own object
    AnimChannel channel = AnimChannel::Position;
    int axis = 0;  // x,y,z or r,g,b,a
    bool step = false;  // hold each key's value until the next key
    std::vector<AnimKey> keys;  // at least one, in time order
    std::string property;  // as written, for messages
    int line = 0;
    // Where an animator keeps the value a `current` key stands for, numbered
    // within the state; -1: the track has no such key.
    int entrySlot = -1;

    // The value at time t; `entry` stands in for the `current` keys.
    float sample(double t, float entry = 0) const;
};

struct AnimEvent {
    float time = 0;
    Name op;
    MessageArg arg;  // nothing, an int or a text
    int line = 0;
};

struct AnimState {
    Name name;
    float length = 0;
    bool loop = false;
    const AnimState* next = nullptr;  // entered when a clip that does not loop ends
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;  // in time order (file order for equal times)
    int line = 0;
    int entrySlots = 0;  // tracks with a `current` key

    // Whether a track of this state writes the property of the animator's own object.
    bool writesOwn(AnimChannel channel, int axis) const;
};

struct AnimTransition {
    Name trigger;
    const AnimState* to = nullptr;
    std::vector<const AnimState*> from;  // empty: from any state
    int line = 0;

    bool appliesFrom(const AnimState* state) const;
};

struct AnimatorController {
    std::string path;  // resource path, "rider/scooter"
    std::string file;
    const AnimState* defaultState = nullptr;
    std::vector<AnimState> states;  // never resized once loaded: states point at each other
    std::vector<AnimTransition> transitions;
    std::vector<std::string> targets;  // distinct track paths below the animator's object
    int entrySlots = 0;  // the most `current` tracks any one state has

    const AnimState* state(Name name) const;
    // The first transition of the trigger that applies from the state.
    const AnimTransition* transition(Name trigger, const AnimState* from) const;
    bool hasTrigger(Name trigger) const;
};

}  // namespace eng
