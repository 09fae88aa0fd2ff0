/*
 * Looks the caption up afresh at every enable and gives the same string to the object and its
 * child, so the two match.
 */
#include "game/runflow/tap_for_play.h"

#include "engine/runtime.h"
#include "game/core/text_catalogue.h"
#include "game/runflow/panels.h"
#include "game/runflow/runflow_texts.h"

namespace game {

void TapForPlay::onEnable() {
    const std::string_view caption = gameText(rt(), texts::kTapToPlay);
    panels::setText(&object(), caption);
    panels::setText(object().child("play"), caption);
}

}  // namespace game
