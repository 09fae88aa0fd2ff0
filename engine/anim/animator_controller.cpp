#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <cstdio>

namespace eng {

std::string animTimeText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

float AnimTrack::sample(double t) const {
    const AnimKey& first = keys.front();
    if (t <= first.time) return first.value;
    // A step key takes over as soon as the clock is within the slack of it.
    const double at = step ? t + kAnimTimeSlack : t;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const AnimKey& b = keys[i];
        if (at >= b.time) continue;
        const AnimKey& a = keys[i - 1];
        if (step || b.time <= a.time) return a.value;
        const double u = (t - a.time) / (b.time - a.time);
        return static_cast<float>(a.value + (b.value - a.value) * std::clamp(u, 0.0, 1.0));
    }
    return keys.back().value;
}

bool AnimTransition::appliesFrom(const AnimState* state) const {
    return from.empty() || std::find(from.begin(), from.end(), state) != from.end();
}

const AnimState* AnimatorController::state(Name name) const {
    for (const AnimState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimTransition* AnimatorController::transition(Name trigger, const AnimState* from) const {
    for (const AnimTransition& t : transitions)
        if (t.trigger == trigger && t.appliesFrom(from)) return &t;
    return nullptr;
}

bool AnimatorController::hasTrigger(Name trigger) const {
    for (const AnimTransition& t : transitions)
        if (t.trigger == trigger) return true;
    return false;
}

}  // namespace eng
