#pragma once
// The home scene's sound sources follow the sound switch ("Fx" 1: off): they
// are muted from the first frame, and again at once when the options page
// flips the switch (ApplyFx). The camera's own two sources follow it through
// MainCameraManager.
#include <vector>

#include "engine/core/class_info.h"

namespace game {

class HomeSfxVol : public eng::ComponentOf<HomeSfxVol> {
public:
    static constexpr const char* kClassName = "HomeSfxVol";
    static void describe(eng::ClassBuilder<HomeSfxVol>& b);

    std::vector<eng::ObjRef> sources;  // objects with a sound source

    void start() override { ApplyFx(); }
    void ApplyFx();
};

}  // namespace game
