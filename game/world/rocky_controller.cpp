/*
 * Checks the rider's distance every fourth frame and switches on the child "gc" the first time it
 * falls below the limit.
 */
#include "game/world/rocky_controller.h"

#include "engine/runtime.h"

namespace game {

void RockyController::describe(eng::ClassBuilder<RockyController>& b) { b.field("state", &RockyController::state); }

void RockyController::start() {
    eng::GameObject* cam = rt().mainCamera();
    xref = eng::ObjRef(cam ? cam->parent() : nullptr);
}

void RockyController::update() {
    // State 2 is never left here, so a lit stand stops counting and measuring.
    if (state != 0 || ++ccc < kEvery) return;
    ccc = 0;
    const eng::GameObject* rider = xref.get();
    if (!rider) return;
    if (static_cast<int>(eng::distance(object().worldPosition(), rider->worldPosition())) >= kLightDistance) return;
    state = 2;
    if (eng::GameObject* gc = object().child("gc")) gc->setActive(true);
}

}  // namespace game
