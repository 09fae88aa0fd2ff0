#pragma once
// A car crossing a side street (decoration): it comes in from one end of
// the street at a pace of its own, drives across and is gone at the other
// end, telling its parent (CreaCar) that the street is free again.
#include "engine/core/class_info.h"

namespace game {

class StreetCarController : public eng::ComponentOf<StreetCarController> {
public:
    static constexpr const char* kClassName = "StreetCarController";
    static void describe(eng::ClassBuilder<StreetCarController>& b);

    static constexpr float kNear = -240;  // the street's two ends, local z
    static constexpr float kFar = 160;

    float speed = 0;  // local z per frame

    void start() override;
    void update() override;
};

}  // namespace game
