#pragma once
// Throws a burst of particles into the pool of rt().effects: from its
// object's place (plus `offset`), or from a place the game gives. A clip
// event or a message `Emit` with the emitter's `effect` name sets it off
// (several emitters on one object each answer their own name). The
// particles fly out at up to `speed`, `spread` wide (0 straight up, 1 every
// way), fall with `gravity`, fade out over `life` seconds, coloured between
// `color` and `color2`; `inherit` of the object's own velocity goes with
// them, so a sparkle keeps up with a rider that rides on.
#include <string>

#include "engine/core/class_info.h"

namespace eng {

class ParticleEmitter : public ComponentOf<ParticleEmitter> {
public:
    static constexpr const char* kClassName = "ParticleEmitter";
    static void describe(ClassBuilder<ParticleEmitter>& b);

    std::string effect;
    int count = 8;
    float speed = 60;
    float spread = 1;
    float gravity = 0;
    float life = 0.5f;
    float size = 2;
    Color color{1, 1, 1, 1};
    Color color2{1, 1, 1, 1};
    Vec3 offset{};
    float inherit = 0;

    void start() override;
    void update() override;

    void Emit(const std::string& name);
    void burst();
    void burstAt(Vec3 where);
    bool validateData(Runtime& rt, std::string& error) const;

private:
    Vec3 last_{};
    Vec3 velocity_{};
    bool seen_ = false;
};

}  // namespace eng
