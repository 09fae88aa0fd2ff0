#pragma once
// The level-hit marker of the boost tab: its clip pops it on the dot just
// bought, plays the hit sound (PlayHitFx) and at its end (HitGone) asks the
// boost tab to redraw the item (SetTaken) and hides itself.
#include "engine/core/class_info.h"
#include "engine/core/messages.h"
#include "game/menus/menu_sound.h"

namespace game {

class BoostHitHead : public eng::ComponentOf<BoostHitHead> {
public:
    static constexpr const char* kClassName = "BoostHitHead";
    static void describe(eng::ClassBuilder<BoostHitHead>& b) {
        b.field("hfx", &BoostHitHead::hfx);
        b.field("clp", &BoostHitHead::clp);
        b.field("rcvr", &BoostHitHead::rcvr);
        b.message<&BoostHitHead::PlayHitFx>("PlayHitFx");
        b.message<&BoostHitHead::HitGone>("HitGone");
    }

    eng::CompRef<eng::AudioSource> hfx;
    eng::SoundRef clp;
    eng::ObjRef rcvr;  // the boost tab (BoostHeader)

    void PlayHitFx() { menusound::play(hfx, clp); }
    void HitGone() {
        eng::send(rcvr, eng::Name("SetTaken"));
        object().setActive(false);
    }
};

}  // namespace game
