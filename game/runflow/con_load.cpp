/*
 * Does nothing until videoAdReady is 1, then shows rew and tch under the parent and switches its
 * own object off.
 */
#include "game/runflow/con_load.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/runflow/panels.h"

namespace game {

void ConLoad::CheckList() {
    if (rt().context<ClassValues>().videoAdReady != 1) return;
    eng::GameObject* button = object().parent();
    panels::show(button ? button->child("rew") : nullptr);
    panels::show(button ? button->child("tch") : nullptr);
    object().setActive(false);
}

}  // namespace game
