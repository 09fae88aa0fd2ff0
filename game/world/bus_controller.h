#pragma once
// A bus in a block. It waits until the rider comes within its start
// distance, then its animator drives it along its path; its child "bead"
// counts down what is left of the path, and the bus keeps that share equal
// to the share of the start distance the rider still has to ride, so it
// pulls in at its stop as the rider gets there. At the stop it sounds its
// horn if the rider is on the road to hear it.
#include "engine/core/class_info.h"

namespace eng {
class Animator;
}

namespace game {

class BusController : public eng::ComponentOf<BusController> {
public:
    static constexpr const char* kClassName = "BusController";
    static void describe(eng::ClassBuilder<BusController>& b);

    static constexpr int kWatchEvery = 4;   // frames between distance checks while waiting
    static constexpr int kSteerEvery = 21;  // frames between speed corrections while driving
    static constexpr int kSteerFrom = 400;  // bead positions at or below this are left alone
    static constexpr float kPathScale = 4000;  // bead positions are shares of this
    static constexpr int kHornHeight = 10;     // the rider's reference below this is on the road

    eng::ObjRef xref;  // the rider's reference point
    int state = 0;     // 0 waiting, 2 driving
    int ccc = 0;
    float busSpeed = 1;
    int charDis = 0;

    void start() override;
    void update() override;

    void SetBusDriver();
    void CalculateDistance();
    void BusOnZero();

private:
    eng::Animator* animator() const;
    int riderDistance() const;
    void steer();
};

}  // namespace game
