#pragma once
// A floating pickup's bob: up 4.5 units and back down, 32 frames a cycle.
#include "engine/core/class_info.h"

namespace game {

class MagnetController : public eng::ComponentOf<MagnetController> {
public:
    static constexpr const char* kClassName = "MagnetController";
    static void describe(eng::ClassBuilder<MagnetController>& b);

    static constexpr float kStep = 0.3f;  // units a frame

    int count = 0;
    int direct = 1;  // 1 up, -1 down

    void update() override;
};

}  // namespace game
