#pragma once
// On booster slot "1": its closing clip ends with GoneMe, which hides the
// slot and tells the bar container that the slot is free.
#include "engine/core/class_info.h"

namespace game {

class ScndBar : public eng::ComponentOf<ScndBar> {
public:
    static constexpr const char* kClassName = "ScndBar";
    static void describe(eng::ClassBuilder<ScndBar>& b);

    void GoneMe();
};

}  // namespace game
