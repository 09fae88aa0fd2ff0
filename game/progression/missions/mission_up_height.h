#pragma once
// The map's upper bar ("ups"): on a very tall screen (height at least 2.1
// times the width) its record "score" sits 80 lower, clear of the notch.
#include "engine/core/class_info.h"

namespace game {

class MissionUpHeight : public eng::ComponentOf<MissionUpHeight> {
public:
    static constexpr const char* kClassName = "MissionUpHeight";
    static void describe(eng::ClassBuilder<MissionUpHeight>& b);

    void awake() override { CheckDeviceRatio(); }
    void CheckDeviceRatio();
};

}  // namespace game
