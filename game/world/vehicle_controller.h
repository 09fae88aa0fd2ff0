#pragma once
// A car on the road: one tagged "fwd" drives along the course, one tagged
// "bck" against it, its body "car" turned to face the way it goes; other
// tags stand. Cars drive while the course's vehicleState is 0.
#include "engine/core/class_info.h"

namespace game {

class VehicleController : public eng::ComponentOf<VehicleController> {
public:
    static constexpr const char* kClassName = "VehicleController";
    static void describe(eng::ClassBuilder<VehicleController>& b);

    static constexpr int kPace = 2;

    int spd = 0;  // units per frame along the course

    void start() override;
    void update() override;
};

}  // namespace game
