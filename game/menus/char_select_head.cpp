/*
 * Brings in the icon bar with a routine that waits, then pops the icons one by one, so the bar
 * fills over several frames. The page's clip drives it through named messages, and the player's
 * rider is read from the store when needed.
 */
#include "game/menus/char_select_head.h"

#include <string>

#include "engine/runtime.h"
#include "game/menus/menu_sound.h"
#include "game/menus/main_char_head.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

namespace {
constexpr int kIcons = 12;
}

void CharSelectHead::describe(eng::ClassBuilder<CharSelectHead>& b) {
    b.field("upbar", &CharSelectHead::upbar);
    b.field("bar", &CharSelectHead::bar);
    b.field("sfx", &CharSelectHead::sfx);
    b.field("clp", &CharSelectHead::clp);
    b.message<&CharSelectHead::SetCharBar>("SetCharBar");
    b.message<&CharSelectHead::PlaySfx>("PlaySfx");
    b.message<&CharSelectHead::OpenClothes>("OpenClothes");
}

void CharSelectHead::SetCharBar() {
    eng::send(upbar, "SetContent"_n);
    // A fill still under way is stopped first, so two routines never pop the same icons.
    if (fill_ != 0) rt().routines.stop(fill_);
    fill_ = rt().routines.start(*this, fillBar());
}

eng::Routine CharSelectHead::fillBar() {
    co_await eng::WaitSeconds{kFirstWait};
    const int active = rt().store().getInt("actcharid");
    for (int i = 0; i < kIcons; ++i) {
        eng::GameObject* icon = bar ? bar->child("ch" + std::to_string(i)) : nullptr;
        if (icon) {
            panels::play(icon, i == active ? "act"_n : "none"_n);
            if (i == active) panels::show(icon->child("tick"));
        }
        // Waits even when an icon is absent, which keeps the rhythm: icon 3 gives 21 % 11 = 10, so
        // 0.1 seconds.
        co_await eng::WaitSeconds{iconWait(i)};
    }
    fill_ = 0;
}

void CharSelectHead::PlaySfx() { menusound::play(sfx, clp); }

void CharSelectHead::OpenClothes() {
    eng::GameObject* clothes = object().child("clothes");
    if (panels::shown(clothes) || !MainCharHead::hasSecondOutfit(rt().store().getInt("actcharid"))) return;
    panels::show(clothes);
}

}  // namespace game
