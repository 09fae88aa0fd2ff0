#pragma once
// The rider's forward crash probe: every frame a short ray straight ahead
// (+x) catches what the rider's trigger volume could miss at speed. It takes
// pickups and coins in front of the rider and reports a head-on crash into an
// obstacle at ride height.
#include "engine/core/class_info.h"

namespace game {

struct ClassValues;

class Cechic : public eng::ComponentOf<Cechic> {
public:
    static constexpr const char* kClassName = "Cechic";
    static void describe(eng::ClassBuilder<Cechic>& b);

    static constexpr float kReach = 40;

    eng::ObjRef myc;   // the rider's pickup collector
    eng::ObjRef icol;  // the rider's trigger volume

    void update() override;

private:
    // The rider's volume is at ride height: neither raised by a jump nor lowered by a duck.
    bool atRideHeight() const;
    void crash(eng::GameObject& obstacle, ClassValues& values);
};

}  // namespace game
