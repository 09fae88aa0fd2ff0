/*
 * Plays `clp` through `sfx` on a clip event, provided the shared pageState is 0.
 */
#include "game/menus/menu_train.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"

namespace game {

void MenuTrain::PlayMpSfx() {
    const ClassValues& v = rt().context<ClassValues>();
    if (v.pageState == 0) menusound::play(sfx, clp);
}

}  // namespace game
