/*
 * Requests set timers and strengths; step() counts them down and works out the offset and levels
 * that the getters hand out.
 */
#include "engine/fx/effects.h"

#include <algorithm>

namespace eng {

namespace {
constexpr float kSpeedFadeIn = 3;   // a third of a second to full
constexpr float kSpeedFadeOut = 2;  // half a second to none
}  // namespace

void Effects::shake(float strength, float seconds) {
    if (reduceMotion_ || strength <= 0 || seconds <= 0) return;
    const float now = shakeLength_ > 0 ? shakeStrength_ * shakeLeft_ / shakeLength_ : 0;
    // The running shake counts at its faded strength: 4 over 1 s with 0.5 s left is 2, so 1 over
    // 0.2 s is dropped but 1 over 0.6 s takes over.
    if (strength < now && seconds < shakeLeft_) return;
    shakeStrength_ = strength;
    shakeLeft_ = shakeLength_ = seconds;
}

void Effects::flash(float seconds) {
    if (reduceMotion_ || seconds <= 0) return;
    flashLeft_ = flashLength_ = seconds;
}

float Effects::flashAlpha() const {
    if (flashLeft_ <= 0 || flashLength_ <= 0) return 0;
    const float f = flashLeft_ / flashLength_;
    // Squared, so the white drops fast at first: 0.85 at the start, about 0.21 halfway.
    return 0.85f * f * f;
}

void Effects::setReduceMotion(bool on) {
    reduceMotion_ = on;
    if (!on) return;
    shakeLeft_ = flashLeft_ = 0;
    shakeOffset_ = {};
    // speedWanted_ stays, so lines still wanted fade back in once motion is allowed again.
    speedLevel_ = 0;
}

void Effects::step(float dt) {
    particles.step(dt);
    if (shakeLeft_ > 0) {
        shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
        // The time is cut first, so the step that ends the shake scales by 0.
        const float s = shakeStrength_ * shakeLeft_ / shakeLength_;
        shakeOffset_ = Vec3{random.rangeF(-1, 1), random.rangeF(-1, 1), random.rangeF(-1, 1)} * s;
    } else {
        shakeOffset_ = {};
    }
    if (flashLeft_ > 0) flashLeft_ = std::max(0.0f, flashLeft_ - dt);
    const bool want = speedWanted_ && !reduceMotion_;
    speedLevel_ = want ? std::min(1.0f, speedLevel_ + dt * kSpeedFadeIn) : std::max(0.0f, speedLevel_ - dt * kSpeedFadeOut);
}

void Effects::clear() {
    particles.clear();
    shakeLeft_ = flashLeft_ = 0;
    shakeOffset_ = {};
    speedWanted_ = false;
    speedLevel_ = 0;
}

}  // namespace eng
