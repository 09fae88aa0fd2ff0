#include "engine/core/component_registry.h"
#include "game/register.h"
#include "game/world/block_header.h"
#include "game/world/block_taker.h"
#include "game/world/bonus_controller.h"
#include "game/world/cechic.h"
#include "game/world/track_manager.h"

namespace game {

void registerWorldComponents(eng::ComponentRegistry& registry) {
    registry.add<TrackManager>();
    registry.add<BlockTaker>();
    registry.add<BlockHeader>();
    registry.add<Cechic>();
    registry.add<BonusController>();
}

}  // namespace game
