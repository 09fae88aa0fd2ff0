/*
 * Picks a direction and pace at random, then moves the car by a fixed step each frame until it
 * leaves the street.
 */
#include "game/world/street_car_controller.h"

#include "engine/core/messages.h"
#include "engine/runtime.h"

namespace game {

using namespace eng::literals;

void StreetCarController::describe(eng::ClassBuilder<StreetCarController>& b) {
    b.field("speed", &StreetCarController::speed);
}

void StreetCarController::start() {
    const bool outward = rt().random.range(0, 2) == 0;
    // The upper bound is exclusive: pace is 6 to 9, so the car moves 0.6 to 0.9 units a frame.
    const int pace = rt().random.range(6, 10);
    if (outward) {
        object().setLocalPosition({8, -17.8f, kNear});
        object().setLocalEuler({0, 90, 0});
        speed = 0.1f * static_cast<float>(pace);
    } else {
        object().setLocalPosition({8, -17.8f, kFar});
        object().setLocalEuler({0, 270, 0});
        speed = -0.1f * static_cast<float>(pace);
    }
}

void StreetCarController::update() {
    eng::Vec3 p = object().localPosition();
    p.z += speed;
    object().setLocalPosition(p);
    // Strict comparisons keep a car standing exactly on its starting end.
    if (p.z < kNear || p.z > kFar) {
        eng::send(object().parent(), "CreaCar"_n);
        rt().world.destroy(&object());
    }
}

}  // namespace game
