/*
 * Adds the component classes of the mission map, the reward box and the gift pages to the engine's
 * registry in one call.
 */
#include "engine/core/component_registry.h"
#include "game/progression/gifts/add_manager.h"
#include "game/progression/gifts/chest_generator.h"
#include "game/progression/gifts/gift_page_controller.h"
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
    // Gift offers and chests.
    r.add<AddManager>();
    // No include above bears this class's name, so it comes in through one of the other headers;
    // check this before removing an include.
    r.add<Gifto>();
    r.add<ChestGenerator>();
    r.add<GiftPageController>();
}

}  // namespace game
