#include "game/rider/magnet_controller.h"

#include "engine/core/game_object.h"
#include "game/rider/bob_step.h"

namespace game {

void MagnetController::describe(eng::ClassBuilder<MagnetController>& b) {
    b.field("count", &MagnetController::count);
    b.field("direct", &MagnetController::direct);
}

void MagnetController::update() {
    const float dy = bobStep(count, direct, kStep);
    if (dy == 0) return;
    eng::Vec3 p = object().localPosition();
    p.y += dy;
    object().setLocalPosition(p);
}

}  // namespace game
