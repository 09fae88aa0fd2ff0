#pragma once
// A tutorial hint's place on the course: an invisible volume named after the
// gesture it asks for ("rig", "lef", "up", "dow"). When the rider's "cern"
// volume reaches it, it sends Activite with its own name to its parent (the
// hint that draws the gesture) and deletes itself, so each fires once.
#include "engine/core/class_info.h"

namespace eng {
class Volume;
}

namespace game {

class TutoTrigger : public eng::ComponentOf<TutoTrigger> {
public:
    static constexpr const char* kClassName = "TutoTrigger";
    static void describe(eng::ClassBuilder<TutoTrigger>&) {}

    void onTriggerEnter(eng::Volume& other) override;
};

}  // namespace game
