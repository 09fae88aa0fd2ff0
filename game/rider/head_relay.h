#pragma once
// On "eye", the main camera's grandparent: rocket rides are announced to the
// camera's grandparent, and the vehicle head is the object above it.
#include "engine/core/class_info.h"

namespace game {

class HeadRelay : public eng::ComponentOf<HeadRelay> {
public:
    static constexpr const char* kClassName = "HeadRelay";
    static void describe(eng::ClassBuilder<HeadRelay>& b);

    void SetHigherRocket();
    void NoHigherRocket();
};

}  // namespace game
