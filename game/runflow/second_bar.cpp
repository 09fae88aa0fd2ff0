/*
 * Translates the clip's BarEnded into SecondEnded for rcvr, which the scene data fills in; no
 * state is kept.
 */
#include "game/runflow/second_bar.h"

#include "engine/core/messages.h"

namespace game {

using namespace eng::literals;

void SecondBar::describe(eng::ClassBuilder<SecondBar>& b) {
    b.field("rcvr", &SecondBar::rcvr);
    b.message<&SecondBar::BarEnded>("BarEnded");
}

void SecondBar::BarEnded() { eng::send(rcvr, "SecondEnded"_n); }

}  // namespace game
