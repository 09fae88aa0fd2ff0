#pragma once
// On booster slot "0": its closing clip ends with GoneMe, which hides the
// slot and tells the bar container that the slot is free.
#include "engine/core/class_info.h"

namespace game {

class ObjBar : public eng::ComponentOf<ObjBar> {
public:
    static constexpr const char* kClassName = "ObjBar";
    static void describe(eng::ClassBuilder<ObjBar>& b);

    void GoneMe();
};

}  // namespace game
