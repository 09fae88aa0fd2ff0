/*
 * Plays the bus's clip only while the class-wide pageState and partState are both 0.
 */
#include "game/menus/main_bus_head.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"

namespace game {

void MainBusHead::PlayMpSfx() {
    const ClassValues& v = rt().context<ClassValues>();
    if (v.pageState == 0 && v.partState == 0) menusound::play(sfx, clp);
}

}  // namespace game
