#include "engine/core/component_registry.h"
#include "game/progression/achievements/ach_info_bar.h"
#include "game/progression/achievements/achievement_controller.h"
#include "game/register.h"

namespace game {

void registerAchievementComponents(eng::ComponentRegistry& r) {
    // The run's counting and its notice bar.
    r.add<AchievementController>();
    r.add<AchInfoBar>();
}

}  // namespace game
