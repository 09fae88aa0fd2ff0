#pragma once
// The counters bar of the home screen ("mainmenu/upper"). Its clip events:
// PlayMpSfx sounds once in the object's life, however often the bar comes
// in again; CheckRatio asks the home canvas (its grandparent) to fit the
// layout to a very tall screen.
#include "engine/core/class_info.h"
#include "game/menus/menu_sound.h"

namespace game {

class UpUpperHead : public eng::ComponentOf<UpUpperHead> {
public:
    static constexpr const char* kClassName = "UpUpperHead";
    static void describe(eng::ClassBuilder<UpUpperHead>& b) {
        b.field("sfx", &UpUpperHead::sfx);
        b.field("clp", &UpUpperHead::clp);
        b.field("sfxState", &UpUpperHead::sfxState);
        b.message<&UpUpperHead::PlayMpSfx>("PlayMpSfx");
        b.message<&UpUpperHead::CheckRatio>("CheckRatio");
    }

    eng::CompRef<eng::AudioSource> sfx;
    eng::SoundRef clp;
    int sfxState = 0;  // 1 once the sound has played

    void PlayMpSfx() {
        if (sfxState == 1) return;
        sfxState = 1;
        menusound::play(sfx, clp);
    }
    void CheckRatio() { eng::send(object().grandparent(), eng::Name("SetUiForRatio")); }
};

}  // namespace game
