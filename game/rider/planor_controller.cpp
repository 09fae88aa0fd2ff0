/*
 * Bobs its object through the same bobObject helper as MagnetController, but with a step of 1
 * unit.
 */
#include "game/rider/planor_controller.h"

#include "game/rider/bob_step.h"

namespace game {

void PlanorController::describe(eng::ClassBuilder<PlanorController>& b) {
    b.field("count", &PlanorController::count);
    b.field("direct", &PlanorController::direct);
}

void PlanorController::update() { bobObject(object(), count, direct, kStep); }

}  // namespace game
