/*
 * Draws the coin count straight from the stored "gold" and keeps no copy, so a purchase must be
 * written to the store before UpdateGolds is sent.
 */
#include "game/menus/char_select_upper.h"

#include "engine/runtime.h"
#include "game/runflow/panels.h"

namespace game {

void CharSelectUpper::describe(eng::ClassBuilder<CharSelectUpper>& b) {
    b.message<&CharSelectUpper::SetContent>("SetContent");
    b.message<&CharSelectUpper::UpdateGolds>("UpdateGolds");
}

void CharSelectUpper::SetContent() { panels::setGroupedNumber(object().find("gold/txt"), rt().store().getInt("gold")); }

void CharSelectUpper::UpdateGolds() {
    SetContent();
    eng::send(object().root(), eng::Name("UpdateGolds"));
}

}  // namespace game
