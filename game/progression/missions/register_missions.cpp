#include "engine/core/component_registry.h"
#include "game/progression/missions/mission_features.h"
#include "game/progression/missions/mission_page_controller.h"
#include "game/progression/missions/mission_touch.h"
#include "game/progression/missions/mission_up_height.h"
#include "game/progression/missions/reward_scene.h"
#include "game/register.h"

namespace game {

void registerMissionComponents(eng::ComponentRegistry& r) {
    r.add<MissionPageController>();
    r.add<MissionFeatures>();
    r.add<MissionUpHeight>();
    r.add<MissionTouch>();
    r.add<RewardScene>();
}

}  // namespace game
