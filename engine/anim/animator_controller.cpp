/*
 * Answers what an animator asks of its loaded controller: a track's value at a time, a state by
 * name, the transition a trigger takes. The lookups are linear scans in stored order, and the
 * pointers they return lead into the controller's own vectors.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <cstdio>

namespace eng {

std::string animTimeText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

// Needs at least one key. Times outside the keys hold the first or last value.
float AnimTrack::sample(double t, float entry) const {
    const auto valueOf = [entry](const AnimKey& k) { return k.current ? entry : k.value; };
    const AnimKey& first = keys.front();
    if (t <= first.time) return valueOf(first);
    // A step key takes over as soon as the clock is within the slack of it.
    const double at = step ? t + kAnimTimeSlack : t;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const AnimKey& b = keys[i];
        if (at >= b.time) continue;
        const AnimKey& a = keys[i - 1];
        const float va = valueOf(a);
        if (step || b.time <= a.time) return va;
        // Keys of 0 at 1 s and 10 at 3 s, sampled at 1.5 s, give u = 0.25 and a value of 2.5.
        const double u = (t - a.time) / (b.time - a.time);
        return static_cast<float>(va + (valueOf(b) - va) * std::clamp(u, 0.0, 1.0));
    }
    return valueOf(keys.back());
}

bool AnimState::writesOwn(AnimChannel channel, int axis) const {
    for (const AnimTrack& t : tracks)
        if (t.target < 0 && t.channel == channel && t.axis == axis) return true;
    return false;
}

bool AnimTransition::appliesFrom(const AnimState* state) const {
    return from.empty() || std::find(from.begin(), from.end(), state) != from.end();
}

const AnimState* AnimatorController::state(Name name) const {
    for (const AnimState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

// Order matters: an earlier transition open to any state wins over a later one that names this
// state.
const AnimTransition* AnimatorController::transition(Name trigger, const AnimState* from) const {
    for (const AnimTransition& t : transitions)
        if (t.trigger == trigger && t.appliesFrom(from)) return &t;
    return nullptr;
}

// Ignores the source state, so Animator::setTrigger can remember a trigger that the current state
// does not take.
bool AnimatorController::hasTrigger(Name trigger) const {
    for (const AnimTransition& t : transitions)
        if (t.trigger == trigger) return true;
    return false;
}

}  // namespace eng
