#pragma once
// The home scene's camera: writes the starting profile on the very first
// launch, before the home screen reads anything, and sets the frame rate.
#include "engine/core/class_info.h"

namespace game {

class MainCameraManager : public eng::ComponentOf<MainCameraManager> {
public:
    static constexpr const char* kClassName = "MainCameraManager";
    static void describe(eng::ClassBuilder<MainCameraManager>& b);

    void awake() override;
};

}  // namespace game
