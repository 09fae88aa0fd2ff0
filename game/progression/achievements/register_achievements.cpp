#include "engine/core/component_registry.h"
#include "game/progression/achievements/ach_info_bar.h"
#include "game/progression/achievements/achievement_controller.h"
#include "game/progression/achievements/achvmnt_group_head.h"
#include "game/progression/achievements/kv_achievement_btn.h"
#include "game/progression/achievements/kv_item_controller.h"
#include "game/register.h"

namespace game {

void registerAchievementComponents(eng::ComponentRegistry& r) {
    // The run's counting and its notice bar.
    r.add<AchievementController>();
    r.add<AchInfoBar>();
    // The home screen's button and the achievements page.
    r.add<KvAchievementBtn>();
    r.add<KvItemController>();
    r.add<AchvmntGroupHead>();
}

}  // namespace game
