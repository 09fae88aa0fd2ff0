#pragma once
// The bob of a floating pickup: 15 frames up, one at the top, 15 down, one at
// the bottom, 32 frames a cycle.
#include "engine/core/game_object.h"

namespace game {

inline constexpr int kBobFrames = 15;

// One frame of the bob: how far the pickup moves up (down when negative).
// `count` and `direct` (1 up, -1 down) carry the bob from frame to frame.
inline float bobStep(int& count, int& direct, float step) {
    if (direct == 1) {
        if (++count <= kBobFrames) return step;
        direct = -1;
        return 0;
    }
    if (--count > 0) return -step;
    direct = 1;
    return 0;
}

// One frame of the bob applied to the pickup's object.
inline void bobObject(eng::GameObject& o, int& count, int& direct, float step) {
    const float dy = bobStep(count, direct, step);
    if (dy == 0) return;
    eng::Vec3 p = o.localPosition();
    p.y += dy;
    o.setLocalPosition(p);
}

}  // namespace game
