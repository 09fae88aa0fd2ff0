#include "game/runflow/tap_for_play.h"

#include "engine/runtime.h"
#include "game/core/language.h"
#include "game/runflow/panels.h"
#include "game/runflow/runflow_texts.h"

namespace game {

void TapForPlay::onEnable() {
    const std::string_view caption = texts::kTapToPlay[static_cast<std::size_t>(currentLanguage(rt().store()))];
    panels::setText(&object(), caption);
    panels::setText(object().child("play"), caption);
}

}  // namespace game
