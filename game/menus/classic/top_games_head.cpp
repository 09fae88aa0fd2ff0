/*
 * Shows the stored record and the sign-in state when the panel is enabled, then watches
 * ClassValues in update, since the answer to a sign-in can come at any later time. The record is
 * read only on enabling.
 */
#include "game/menus/classic/top_games_head.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/core/text_catalogue.h"
#include "game/menus/classic/classic_texts.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

void TopGamesHead::describe(eng::ClassBuilder<TopGamesHead>& b) { b.message<&TopGamesHead::GoneMe>("GoneMe"); }

void TopGamesHead::onEnable() {
    panels::setGroupedNumber(object().find("card/best/in"), rt().store().getInt("record"));
    showState();
    panels::play(&object(), "none"_n);
}

// The sign-in answers while the panel shows.
void TopGamesHead::update() {
    // Comparing with the last state drawn limits text writes to real changes: going from 0 to 1
    // redraws once, and a second failure in a row, -1 again, redraws nothing.
    if (rt().context<ClassValues>().classicGameCenterState != shownState_) showState();
}

void TopGamesHead::showState() {
    shownState_ = rt().context<ClassValues>().classicGameCenterState;
    const TextKey& key = shownState_ > 0   ? texts::kClassicSignedIn
                         : shownState_ < 0 ? texts::kClassicSignInFailed
                                           : texts::kClassicSignInHint;
    panels::setText(object().find("card/state"), gameText(rt(), key));
}

void TopGamesHead::GoneMe() {
    object().setActive(false);
    eng::send(object().parent(), "GoneTopGames"_n);
}

}  // namespace game
