#pragma once
// A booster warning's closer: GoneWindow hides the panel and tells nobody.
#include "engine/core/class_info.h"

namespace game {

class BoostWarHead : public eng::ComponentOf<BoostWarHead> {
public:
    static constexpr const char* kClassName = "BoostWarHead";
    static void describe(eng::ClassBuilder<BoostWarHead>& b) {
        b.message<&BoostWarHead::GoneWindow>("GoneWindow");
    }

    void GoneWindow() { object().setActive(false); }
};

}  // namespace game
