#pragma once
// Someone at the side of the street who waves (decoration).
#include "engine/anim/animator.h"
#include "engine/core/class_info.h"

namespace game {

class StreetCharacter : public eng::ComponentOf<StreetCharacter> {
public:
    static constexpr const char* kClassName = "StreetCharacter";
    static void describe(eng::ClassBuilder<StreetCharacter>& b);

    eng::CompRef<eng::Animator> anim;

    void start() override;
    void SetHandAnim();
};

}  // namespace game
