/*
 * Turns the rider's contact into a single message to the parent, then deletes the trigger.
 */
#include "game/runflow/tuto_trigger.h"

#include "engine/physics/volume.h"
#include "engine/runtime.h"

namespace game {

using namespace eng::literals;

void TutoTrigger::onTriggerEnter(eng::Volume& other) {
    if (other.object().name() != "cern") return;
    eng::GameObject* parent = object().parent();
    // A pending deletion blocks a second message if another contact comes before the object is
    // gone.
    if (!parent || object().pendingDestroy()) return;
    eng::send(parent, "Activite"_n, object().name());
    rt().world.destroy(&object());
}

}  // namespace game
