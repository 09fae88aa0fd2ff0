#pragma once
// A floating pickup's bob: up 15 units and back down, 32 frames a cycle.
#include "engine/core/class_info.h"

namespace game {

class PlanorController : public eng::ComponentOf<PlanorController> {
public:
    static constexpr const char* kClassName = "PlanorController";
    static void describe(eng::ClassBuilder<PlanorController>& b);

    static constexpr float kStep = 1.0f;  // units a frame

    int count = 0;
    int direct = 1;  // 1 up, -1 down

    void update() override;
};

}  // namespace game
