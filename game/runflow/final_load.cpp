/*
 * Replaces the loading state by the button's "icn" and "tch" once videoAdReady is 1, then
 * deactivates its own object, which needs no further checks.
 */
#include "game/runflow/final_load.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/runflow/panels.h"

namespace game {

void FinalLoad::CheckList() {
    if (rt().context<ClassValues>().videoAdReady != 1) return;
    eng::GameObject* button = object().parent();
    panels::show(button ? button->child("icn") : nullptr);
    panels::show(button ? button->child("tch") : nullptr);
    object().setActive(false);
}

}  // namespace game
