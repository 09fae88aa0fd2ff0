/*
 * Passes the end of the emptying clip on to rcvr as the message FirstEnded, keeping no state
 * itself.
 */
#include "game/runflow/first_bar.h"

#include "engine/core/messages.h"

namespace game {

using namespace eng::literals;

void FirstBar::describe(eng::ClassBuilder<FirstBar>& b) {
    b.field("rcvr", &FirstBar::rcvr);
    b.message<&FirstBar::BarEnded>("BarEnded");
}

void FirstBar::BarEnded() { eng::send(rcvr, "FirstEnded"_n); }

}  // namespace game
