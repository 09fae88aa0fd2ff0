#pragma once
// The home backdrop's train: its clip event PlayMpSfx sounds only while no page lies
// over the home screen.
#include "engine/core/class_info.h"
#include "game/menus/menu_sound.h"

namespace game {

class MenuTrain : public eng::ComponentOf<MenuTrain> {
public:
    static constexpr const char* kClassName = "MenuTrain";
    static void describe(eng::ClassBuilder<MenuTrain>& b) {
        b.field("sfx", &MenuTrain::sfx);
        b.field("clp", &MenuTrain::clp);
        b.message<&MenuTrain::PlayMpSfx>("PlayMpSfx");
    }

    eng::CompRef<eng::AudioSource> sfx;
    eng::SoundRef clp;

    void PlayMpSfx();
};

}  // namespace game
