#pragma once
// The feedback effects of the running scene (rt().effects): the particle
// pool, a camera shake, a white flash over the view and speed lines. The
// game asks for them; the frontend only reads them (the shake moves the eye,
// the flash and the lines are drawn over the 3D view, under the canvases).
// They age with game time in the animator phase of the frame, so a paused
// game freezes them, and a scene load clears them.
//
// Reduced motion (a player's choice) stops the shake, the flash and the
// speed lines; the particles stay, since they do not move the view.
#include "engine/core/math.h"
#include "engine/fx/particle_pool.h"
#include "engine/time/random.h"

namespace eng {

class Effects {
public:
    ParticlePool particles;
    // Random numbers of the effects alone: drawing them never changes the
    // game's own random source, so a run replays the same with or without.
    Random random{0x5eed};

    // The eye is thrown up to `strength` units off its place, less and less
    // over `seconds`. A stronger or longer shake replaces a weaker one.
    void shake(float strength, float seconds);
    // The view turns white and fades back over `seconds`.
    void flash(float seconds);
    // Speed lines fade in while wanted and out when not.
    void wantSpeedLines(bool on) { speedWanted_ = on; }

    void setReduceMotion(bool on);
    bool reduceMotion() const { return reduceMotion_; }

    void step(float dt);
    void clear();

    Vec3 shakeOffset() const { return shakeOffset_; }
    float flashAlpha() const;  // 0 none .. 1 white
    float speedLines() const { return speedLevel_; }  // 0 none .. 1 full

private:
    bool reduceMotion_ = false;
    float shakeStrength_ = 0, shakeLeft_ = 0, shakeLength_ = 0;
    Vec3 shakeOffset_{};
    float flashLeft_ = 0, flashLength_ = 0;
    bool speedWanted_ = false;
    float speedLevel_ = 0;
};

}  // namespace eng
