/*
 * Plays "free" on the arrow's own object only while the shared pressedRh equals exactly 1.
 */
#include "game/menus/button_header_rh.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/runflow/panels.h"

namespace game {

void ButtonHeaderRh::CheckMover() {
    if (rt().context<ClassValues>().pressedRh == 1) panels::play(&object(), eng::Name("free"));
}

}  // namespace game
