/*
 * Adds the component types of the course, its traffic and its scenery to the engine's registry,
 * all from one function that start-up code can call with the registry to fill.
 */
#include "engine/core/component_registry.h"
#include "game/register.h"
#include "game/world/block_header.h"
#include "game/world/block_taker.h"
#include "game/world/bonus_controller.h"
#include "game/world/bus_controller.h"
#include "game/world/cechic.h"
#include "game/world/create_pizza_store.h"
#include "game/world/on_bus_check.h"
#include "game/world/rocky_controller.h"
#include "game/world/street_car_controller.h"
#include "game/world/street_character.h"
#include "game/world/track_manager.h"
#include "game/world/v_head_manager.h"
#include "game/world/vehicle_controller.h"

namespace game {

// A new component of this group needs its header included above and its own add line here, since
// the list is written out by hand.
void registerWorldComponents(eng::ComponentRegistry& registry) {
    registry.add<TrackManager>();
    registry.add<BlockTaker>();
    registry.add<BlockHeader>();
    registry.add<Cechic>();
    registry.add<BonusController>();
    registry.add<VHeadManager>();
    registry.add<OnBusCheck>();
    registry.add<BusController>();
    registry.add<RockyController>();
    registry.add<VehicleController>();
    registry.add<StreetCarController>();
    registry.add<StreetCharacter>();
    registry.add<CreatePizzaStore>();
}

}  // namespace game
