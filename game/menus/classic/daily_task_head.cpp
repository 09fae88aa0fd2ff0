/*
 * Fills the card from the text catalogue and the store each time the panel is enabled, so a word
 * changed while it was hidden appears at the next opening. GoneMe ends that showing and lets the
 * parent bring its menu back.
 */
#include "game/menus/classic/daily_task_head.h"

#include "engine/runtime.h"
#include "game/core/text_catalogue.h"
#include "game/menus/classic/classic_texts.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

void DailyTaskHead::describe(eng::ClassBuilder<DailyTaskHead>& b) { b.message<&DailyTaskHead::GoneMe>("GoneMe"); }

void DailyTaskHead::onEnable() {
    const eng::KeyValueStore& store = rt().store();
    panels::setText(object().find("card/title"), gameText(rt(), texts::kMenuDailyTask));
    panels::setText(object().find("card/hint"), gameText(rt(), texts::kClassicWordHint));
    std::string word = store.getString("wordofday");
    // The second key is read only when the first gives an empty string; with both empty the card
    // shows "-".
    if (word.empty()) word = store.getString("word");
    panels::setText(object().find("card/word"), word.empty() ? "-" : word);
    panels::play(&object(), "none"_n);
}

void DailyTaskHead::GoneMe() {
    object().setActive(false);
    eng::send(object().parent(), "GoneDailyTask"_n);
}

}  // namespace game
