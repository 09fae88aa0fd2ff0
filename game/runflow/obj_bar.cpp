/*
 * Passes the end of the slot's closing clip on to the parent, then hides the slot.
 */
#include "game/runflow/obj_bar.h"

#include "engine/core/messages.h"

namespace game {

using namespace eng::literals;

void ObjBar::describe(eng::ClassBuilder<ObjBar>& b) { b.message<&ObjBar::GoneMe>("GoneMe"); }

void ObjBar::GoneMe() {
    eng::send(object().parent(), "FirstGone"_n);
    object().setActive(false);
}

}  // namespace game
