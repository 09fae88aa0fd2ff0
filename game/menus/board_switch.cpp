/*
 * Flips and draws the shared board setting; it keeps no copy of its own but asks sharedBoardOn
 * again after each tap and whenever it is enabled.
 */
#include "game/menus/board_switch.h"

#include "engine/runtime.h"
#include "game/runflow/panels.h"
#include "game/services/social_reports.h"

namespace game {

void BoardSwitch::describe(eng::ClassBuilder<BoardSwitch>& b) {
    b.message<&BoardSwitch::PressedBoard>("PressedBoard");
}

void BoardSwitch::PressedBoard() {
    setSharedBoard(rt(), !sharedBoardOn(rt()));
    showState();
}

void BoardSwitch::showState() {
    panels::setPicture(rt(), &object(), sharedBoardOn(rt()) ? "textures/opps/on" : "textures/opps/off");
}

}  // namespace game
