/*
 * Live particles fill the first count_ slots; spawn() appends and step() closes gaps.
 */
#include "engine/fx/particle_pool.h"

namespace eng {

Particle* ParticlePool::spawn() {
    if (count_ == kCapacity) {
        ++dropped_;
        return nullptr;
    }
    Particle& p = items_[count_++];
    p = Particle{};
    return &p;
}

void ParticlePool::step(float dt) {
    std::size_t i = 0;
    while (i < count_) {
        Particle& p = items_[i];
        p.age += dt;
        if (p.age >= p.life) {
            // i stays put: the particle moved in from the end has not been aged yet this step.
            p = items_[--count_];
            continue;
        }
        p.velocity.y -= p.gravity * dt;
        p.position = p.position + p.velocity * dt;
        ++i;
    }
}

}  // namespace eng
