#include "game/rider/shield_glow.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/runflow/bares_controller.h"

namespace game {

namespace {
constexpr int kShielded = -4;  // the run type while a shield is on
constexpr int kShieldCode = 2;
}  // namespace

void ShieldGlow::describe(eng::ClassBuilder<ShieldGlow>& b) {
    b.field("glow", &ShieldGlow::glow);
    b.field("bares", &ShieldGlow::bares);
}

void ShieldGlow::update() {
    eng::GameObject* bubble = glow.get();
    if (!bubble) return;
    bool on = rt().context<ClassValues>().runtype == kShielded;
    if (on) {
        const BaresController* timer = bares ? bares->get<BaresController>() : nullptr;
        const float left = timer ? timer->timeLeft(kShieldCode) : 0;
        // Half of each blink hidden once the end is near.
        if (left > 0 && left < kWarnSeconds)
            on = static_cast<int>(left * kBlinksPerSecond * 2) % 2 == 0;
    }
    if (bubble->activeSelf() != on) bubble->setActive(on);
}

}  // namespace game
