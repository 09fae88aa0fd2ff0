/*
 * Finds the sibling "mainmenu" through the parent and enables its Animator; if the parent, sibling
 * or animator is absent that step is skipped, and the flash is deactivated all the same.
 */
#include "game/menus/classic/set_splash_screen.h"

#include "engine/anim/animator.h"
#include "engine/runtime.h"

namespace game {

void SetSplashScreen::describe(eng::ClassBuilder<SetSplashScreen>& b) {
    b.message<&SetSplashScreen::GoneSplash>("GoneSplash");
}

void SetSplashScreen::GoneSplash() {
    eng::GameObject* parent = object().parent();
    eng::GameObject* menu = parent ? parent->child("mainmenu") : nullptr;
    if (auto* a = menu ? menu->get<eng::Animator>() : nullptr) a->setEnabled(true);
    object().setActive(false);
}

}  // namespace game
