#pragma once
// The home backdrop's bus: its clip event PlayMpSfx sounds only while no page lies
// over the home screen and the bus station pass is shown.
#include "engine/core/class_info.h"
#include "game/menus/menu_sound.h"

namespace game {

class MainBusHead : public eng::ComponentOf<MainBusHead> {
public:
    static constexpr const char* kClassName = "MainBusHead";
    static void describe(eng::ClassBuilder<MainBusHead>& b) {
        b.field("sfx", &MainBusHead::sfx);
        b.field("clp", &MainBusHead::clp);
        b.message<&MainBusHead::PlayMpSfx>("PlayMpSfx");
    }

    eng::CompRef<eng::AudioSource> sfx;
    eng::SoundRef clp;

    void PlayMpSfx();
};

}  // namespace game
