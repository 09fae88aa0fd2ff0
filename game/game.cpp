/*
 * Prepares a Runtime in one pass: shared context objects first, then texts and social ids, then
 * the component classes area by area, and the world content last.
 */
#include "game/game.h"

#include <memory>

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/core/developer_keys.h"
#include "game/core/text_catalogue.h"
#include "game/register.h"
#include "game/services/social_ids.h"
#include "game/world/world_content.h"

namespace game {

void installGame(eng::Runtime& rt) {
    // Context objects are shared and looked up by type: BlurlyManager, for one, reaches this one
    // through context<ClassValues>().
    rt.setContext(std::make_shared<ClassValues>());
    rt.setContext(std::make_shared<DeveloperKeys>());
    installTexts(rt);
    installSocialIds(rt);
    registerMenusComponents(rt.registry);
    registerWorldComponents(rt.registry);
    registerRiderComponents(rt.registry);
    registerRunflowComponents(rt.registry);
    registerServicesComponents(rt.registry);
    registerDailyComponents(rt.registry);
    registerAchievementComponents(rt.registry);
    registerMissionComponents(rt.registry);
    installWorldContent(rt);
}

}  // namespace game
