#pragma once
// The mission probe "micol" under the rider's trigger volume: after a jump it
// sits below the rider and after a duck above it, so it meets the "upper" and
// "under" markers of the obstacles just cleared and reports them.
#include "engine/core/class_info.h"

namespace eng {
class Volume;
}

namespace game {

class MixColly : public eng::ComponentOf<MixColly> {
public:
    static constexpr const char* kClassName = "MixColly";
    static void describe(eng::ClassBuilder<MixColly>& b);

    void Upper();
    void Under();
    void onTriggerEnter(eng::Volume& other) override;
};

}  // namespace game
