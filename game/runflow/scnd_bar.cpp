/*
 * Hands the end of a clip upward: the parent hears SecondGone first, then this object switches
 * itself off.
 */
#include "game/runflow/scnd_bar.h"

#include "engine/core/messages.h"

namespace game {

using namespace eng::literals;

void ScndBar::describe(eng::ClassBuilder<ScndBar>& b) { b.message<&ScndBar::GoneMe>("GoneMe"); }

void ScndBar::GoneMe() {
    eng::send(object().parent(), "SecondGone"_n);
    object().setActive(false);
}

}  // namespace game
