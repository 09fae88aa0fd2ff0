#pragma once
// The right-hand column of the home screen ("mainmenu/right"). Its clip
// events: PlaySfx sounds its clip; OpenUi closes the warning panel (CloseWrnng
// to the scene root), so the column never comes in under an open warning.
#include "engine/core/class_info.h"
#include "game/menus/menu_sound.h"

namespace game {

class UpRightHead : public eng::ComponentOf<UpRightHead> {
public:
    static constexpr const char* kClassName = "UpRightHead";
    static void describe(eng::ClassBuilder<UpRightHead>& b) {
        b.field("sfx", &UpRightHead::sfx);
        b.field("clp", &UpRightHead::clp);
        b.message<&UpRightHead::PlaySfx>("PlaySfx");
        b.message<&UpRightHead::OpenUi>("OpenUi");
    }

    eng::CompRef<eng::AudioSource> sfx;
    eng::SoundRef clp;

    void PlaySfx() { menusound::play(sfx, clp); }
    void OpenUi() { eng::send(object().root(), eng::Name("CloseWrnng")); }
};

}  // namespace game
