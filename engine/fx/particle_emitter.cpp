/*
 * Each update measures the object's velocity from how far it moved, and a burst fills pool slots
 * with randomised particles that carry a share of that velocity. Emit() filters by name and leads
 * through burst(), which applies the offset, to burstAt(). Validation keeps the count within what
 * the pool can hold.
 */
#include "engine/fx/particle_emitter.h"

#include "engine/runtime.h"

namespace eng {

void ParticleEmitter::describe(ClassBuilder<ParticleEmitter>& b) {
    b.field("effect", &ParticleEmitter::effect);
    b.field("count", &ParticleEmitter::count);
    b.field("speed", &ParticleEmitter::speed);
    b.field("spread", &ParticleEmitter::spread);
    b.field("gravity", &ParticleEmitter::gravity);
    b.field("life", &ParticleEmitter::life);
    b.field("size", &ParticleEmitter::size);
    b.field("color", &ParticleEmitter::color);
    b.field("color2", &ParticleEmitter::color2);
    b.field("offset", &ParticleEmitter::offset);
    b.field("inherit", &ParticleEmitter::inherit);
    b.message<&ParticleEmitter::Emit>("Emit");
    b.validate<&ParticleEmitter::validateData>();
}

bool ParticleEmitter::validateData(Runtime&, std::string& error) const {
    if (count < 1 || count > static_cast<int>(ParticlePool::kCapacity)) {
        error = "count must be 1.." + std::to_string(ParticlePool::kCapacity) + ", not " + std::to_string(count);
        return false;
    }
    if (life <= 0 || size <= 0 || speed < 0 || spread < 0 || spread > 1) {
        error = "life and size must be above 0, speed at least 0 and spread 0..1";
        return false;
    }
    return true;
}

void ParticleEmitter::start() {
    // Seeds the position, so the first update measures a real move and not one from the origin.
    last_ = object().worldPosition();
    seen_ = true;
}

void ParticleEmitter::update() {
    const Vec3 now = object().worldPosition();
    const float dt = rt().clock.deltaTime();
    // With no time passed the division is skipped and the velocity is zero.
    velocity_ = seen_ && dt > 0 ? (now - last_) * (1 / dt) : Vec3{};
    last_ = now;
    seen_ = true;
}

void ParticleEmitter::Emit(const std::string& name) {
    // An empty name sets off the emitter whatever its effect.
    if (name.empty() || name == effect) burst();
}

void ParticleEmitter::burst() { burstAt(object().worldMatrix().point(offset)); }

void ParticleEmitter::burstAt(Vec3 where) {
    Effects& fx = rt().effects;
    Random& r = fx.random;
    const Vec3 carried = velocity_ * inherit;
    for (int i = 0; i < count; ++i) {
        Particle* p = fx.particles.spawn();
        // A full pool ends the burst, since further spawns would fail too.
        if (!p) return;
        // At spread 0.5, x and z lie in -0.5..0.5 and y in 0.5..1.
        const Vec3 dir{r.rangeF(-1, 1) * spread, r.rangeF(1 - spread, 1), r.rangeF(-1, 1) * spread};
        p->position = where;
        p->velocity = dir * (speed * r.rangeF(0.4f, 1)) + carried;
        // One t for the four channels keeps the colour on the line between color and color2.
        const float t = r.value();
        p->color = {color.r + (color2.r - color.r) * t, color.g + (color2.g - color.g) * t,
                    color.b + (color2.b - color.b) * t, color.a + (color2.a - color.a) * t};
        p->size = size * r.rangeF(0.6f, 1);
        p->gravity = gravity;
        p->life = life * r.rangeF(0.6f, 1);
    }
}

}  // namespace eng
