/*
 * Makes the classic menu on a press and hands its parts the home objects they need. The press is
 * tested first, then the home's menu is hidden, the prefab instantiated and its references filled
 * in, all before setActive(true), so code run by that call finds them set.
 */
#include "game/menus/classic/classic_menu_button.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/menus/classic/main_menu_controller.h"
#include "game/menus/options_controller.h"
#include "game/menus/shop_head_manager.h"
#include "game/runflow/panels.h"

namespace game {

void ClassicMenuButton::describe(eng::ClassBuilder<ClassicMenuButton>& b) {
    b.field("menu", &ClassicMenuButton::menu);
    b.field("menucam", &ClassicMenuButton::menucam);
    b.field("sead", &ClassicMenuButton::sead);
    b.field("kvinapp", &ClassicMenuButton::kvinapp);
    b.message<&ClassicMenuButton::SetAction>("SetAction");
}

void ClassicMenuButton::SetAction() {
    const eng::GameObject* proto = menu.proto.get();
    // Nothing is hidden until both tests pass: an empty `menu` or a nonzero pageState leaves the
    // home screen as it was.
    if (!proto || rt().context<ClassValues>().pageState != 0) return;
    eng::GameObject* home = object().root();
    panels::hide(home->child("mainmenu"));
    eng::GameObject* classic = rt().world.instantiate(*proto, nullptr);
    // MainMenuController::backHome shows the home's menu again through this reference; left empty,
    // the home's menu would stay hidden.
    if (auto* c = classic->get<MainMenuController>()) c->homeUi = eng::ObjRef(home);
    if (eng::GameObject* options = classic->child("options"))
        if (auto* o = options->get<OptionsController>()) {
            o->menucam = menucam;
            o->sead = sead;
        }
    if (eng::GameObject* packs = classic->find("inapppurchase/card"))
        if (auto* s = packs->get<ShopHeadManager>()) s->kvinapp = kvinapp;
    classic->setActive(true);
}

}  // namespace game
