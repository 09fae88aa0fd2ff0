/*
 * Picks a signed pace from the object's tag once at the start, then adds it to the local x
 * position in each update that is not held back.
 */
#include "game/world/vehicle_controller.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"

namespace game {

void VehicleController::describe(eng::ClassBuilder<VehicleController>& b) { b.field("spd", &VehicleController::spd); }

void VehicleController::start() {
    eng::GameObject* car = object().child("car");
    if (object().hasTag("fwd")) {
        if (car) car->setLocalEuler({0, 180, 0});
        spd = kPace;
    } else if (object().hasTag("bck")) {
        if (car) car->setLocalEuler({0, 0, 0});
        spd = -kPace;
    }
}

void VehicleController::update() {
    if (rt().context<ClassValues>().vehicleState != 0) return;
    eng::Vec3 p = object().localPosition();
    // A step per frame, not per second: 60 updates move a "bck" car by -120.
    p.x += static_cast<float>(spd);
    object().setLocalPosition(p);
}

}  // namespace game
