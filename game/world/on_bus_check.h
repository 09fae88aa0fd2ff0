#pragma once
// A watcher on "s", the part of the vehicle head that rises onto roofs: now
// and then, while it is up at roof height with no roof under its probe, it
// asks the vehicle head to look again (CheckOnBus), so a rider left up there
// in the wrong state is taken back into the roof check, which drops it.
#include "engine/core/class_info.h"

namespace game {

class OnBusCheck : public eng::ComponentOf<OnBusCheck> {
public:
    static constexpr const char* kClassName = "OnBusCheck";
    static void describe(eng::ClassBuilder<OnBusCheck>& b);

    static constexpr int kEvery = 25;       // frames between looks
    static constexpr float kUpHigh = 40;    // local height of a rider on a roof
    static constexpr float kProbe = 40;

    eng::ObjRef chc;  // the probe point
    int ccc = 0;

    void update() override;
};

}  // namespace game
