#pragma once
// The classic main menu's flash as it first shows: when the flash's clip
// ends (GoneSplash) the menu's own animator is switched on, so the menu
// pops in as the flash fades, and the flash hides.
#include "engine/core/class_info.h"

namespace game {

class SetSplashScreen : public eng::ComponentOf<SetSplashScreen> {
public:
    static constexpr const char* kClassName = "SetSplashScreen";
    static void describe(eng::ClassBuilder<SetSplashScreen>& b);

    void GoneSplash();
};

}  // namespace game
