#pragma once
// A fixed number of short-lived points of light (sparkles, dust, debris):
// they fly, fall and fade out, and the frontend draws them as small quads.
// The pool never grows: its storage is taken once, a burst that finds the
// pool full leaves its last particles out (counted in dropped()), and a
// particle that has lived its life makes room by swapping with the last.
#include <array>
#include <cstddef>

#include "engine/core/math.h"

namespace eng {

struct Particle {
    Vec3 position{};
    Vec3 velocity{};  // units a second
    Color color{1, 1, 1, 1};
    float size = 1;     // world units across at birth
    float gravity = 0;  // units a second squared, down
    float age = 0;
    float life = 1;     // seconds
};

class ParticlePool {
public:
    static constexpr std::size_t kCapacity = 512;

    // A free slot for a new particle, or nullptr when every slot is taken.
    Particle* spawn();
    // Ages and moves every particle by dt seconds; the dead go.
    void step(float dt);
    void clear() { count_ = 0; }

    std::size_t size() const { return count_; }
    const Particle& operator[](std::size_t i) const { return items_[i]; }
    std::size_t dropped() const { return dropped_; }

private:
    std::array<Particle, kCapacity> items_{};
    std::size_t count_ = 0;
    std::size_t dropped_ = 0;
};

}  // namespace eng
