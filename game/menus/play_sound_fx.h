/*
 * Lets a clip event sound `clp` through `sfx`, both bound as data fields. Unlike MenuTrain's
 * handler of the same name, this one plays without looking at pageState.
 */
#pragma once
// A menu sound played by a clip event (PlayMpSfx).
#include "engine/core/class_info.h"
#include "game/menus/menu_sound.h"

namespace game {

class PlaySoundFx : public eng::ComponentOf<PlaySoundFx> {
public:
    static constexpr const char* kClassName = "PlaySoundFx";
    static void describe(eng::ClassBuilder<PlaySoundFx>& b) {
        b.field("sfx", &PlaySoundFx::sfx);
        b.field("clp", &PlaySoundFx::clp);
        b.message<&PlaySoundFx::PlayMpSfx>("PlayMpSfx");
    }

    eng::CompRef<eng::AudioSource> sfx;
    eng::SoundRef clp;

    void PlayMpSfx() { menusound::play(sfx, clp); }
};

}  // namespace game
