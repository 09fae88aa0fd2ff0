#pragma once
// In the run scene: on a machine that draws in reduced quality
// (game/rider/device_quality.h), when the scene loads, the lights of its
// children "SunLight", "BlockLight" and "CharLight" cast no shadows and the
// main camera sees no further than 5000 units. Elsewhere nothing changes.
#include <initializer_list>

#include "engine/core/class_info.h"

namespace game {

class GameResolutions : public eng::ComponentOf<GameResolutions> {
public:
    static constexpr const char* kClassName = "GameResolutions";
    static void describe(eng::ClassBuilder<GameResolutions>&) {}

    static constexpr float kReducedFar = 5000;

    void start() override;
};

// Switches off the shadows of the Light on each named child of `parent` that has one.
void quietLights(eng::GameObject& parent, std::initializer_list<const char*> names);

}  // namespace game
