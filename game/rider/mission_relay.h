#pragma once
// On the scooter object (h/v/s/chr): the end of the scooter's mission-won
// turn ("missuc") calls MissSucc here, and the rider's trigger volume "col"
// reports the success with the run's numbers to the main camera.
#include "engine/core/class_info.h"

namespace game {

class MissionRelay : public eng::ComponentOf<MissionRelay> {
public:
    static constexpr const char* kClassName = "MissionRelay";
    static void describe(eng::ClassBuilder<MissionRelay>& b);

    void MissSucc();
};

}  // namespace game
