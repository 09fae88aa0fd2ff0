#include "game/rider/planor_controller.h"

#include "engine/core/game_object.h"
#include "game/rider/bob_step.h"

namespace game {

void PlanorController::describe(eng::ClassBuilder<PlanorController>& b) {
    b.field("count", &PlanorController::count);
    b.field("direct", &PlanorController::direct);
}

void PlanorController::update() {
    const float dy = bobStep(count, direct, kStep);
    if (dy == 0) return;
    eng::Vec3 p = object().localPosition();
    p.y += dy;
    object().setLocalPosition(p);
}

}  // namespace game
