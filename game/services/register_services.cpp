/*
 * Adds the video, leaderboard, achievement and sandbox components to the registry it is handed; a
 * component class that joins this group needs its own add call in the function below.
 */
#include "engine/core/component_registry.h"
#include "game/register.h"
#include "game/services/app_max_end_ad.h"
#include "game/services/app_max_reward_ad.h"
#include "game/services/kv_achievements.h"
#include "game/services/kv_top_list.h"
#include "game/services/manuel_connect_gc.h"
#include "game/services/sandbox_ad_screen.h"
#include "game/services/social_screen.h"
#include "game/services/sandbox_store_dialog.h"

namespace game {

void registerServicesComponents(eng::ComponentRegistry& r) {
    r.add<AppMaxRewardAd>();
    r.add<AppMaxEndAd>();
    r.add<SandboxAdScreen>();
    r.add<KvTopList>();
    r.add<KvAchievements>();
    r.add<ManuelConnectGC>();
    r.add<SocialScreen>();
    r.add<SandboxStoreDialog>();
}

}  // namespace game
