/*
 * Bobs its object by handing its own count and direction to bobObject on each update, with a step
 * of 0.3.
 */
#include "game/rider/magnet_controller.h"

#include "game/rider/bob_step.h"

namespace game {

void MagnetController::describe(eng::ClassBuilder<MagnetController>& b) {
    b.field("count", &MagnetController::count);
    b.field("direct", &MagnetController::direct);
}

void MagnetController::update() { bobObject(object(), count, direct, kStep); }

}  // namespace game
