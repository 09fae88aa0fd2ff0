#pragma once
// The price panel of a locked pass in the home carousel: its clip event
// PlayMpSfx sounds its clip. The passes cannot be bought yet, so a press on
// the price (PressedPrice) does nothing.
#include "engine/core/class_info.h"
#include "game/menus/menu_sound.h"

namespace game {

class LockedPackage : public eng::ComponentOf<LockedPackage> {
public:
    static constexpr const char* kClassName = "LockedPackage";
    static void describe(eng::ClassBuilder<LockedPackage>& b) {
        b.field("sfx", &LockedPackage::sfx);
        b.field("clp", &LockedPackage::clp);
        b.message<&LockedPackage::PlayMpSfx>("PlayMpSfx");
        b.message<&LockedPackage::PressedPrice>("PressedPrice");
    }

    eng::CompRef<eng::AudioSource> sfx;
    eng::SoundRef clp;

    void PlayMpSfx() { menusound::play(sfx, clp); }
    void PressedPrice() {}
};

}  // namespace game
