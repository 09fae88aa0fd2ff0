/*
 * Adds the daily components to the registry it is given, one call per class with the class as
 * template argument; a new daily component needs its own line here and its header among the
 * includes.
 */
#include "engine/core/component_registry.h"
#include "game/progression/daily/daily_pages_head.h"
#include "game/progression/daily/daily_reward_page.h"
#include "game/progression/daily/day_button_head.h"
#include "game/progression/daily/day_button_on_main.h"
#include "game/progression/daily/word_collect_page.h"
#include "game/progression/daily/wift_manager.h"
#include "game/progression/daily/word_manager.h"
#include "game/register.h"

namespace game {

void registerDailyComponents(eng::ComponentRegistry& r) {
    r.add<DailyPagesHead>();
    r.add<WordCollectPage>();
    r.add<DailyRewardPage>();
    r.add<DayButtonOnMain>();
    r.add<DayButtonHead>();
    r.add<WordManager>();
    r.add<WiftManager>();
}

}  // namespace game
