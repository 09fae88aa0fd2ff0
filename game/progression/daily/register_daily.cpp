#include "engine/core/component_registry.h"
#include "game/register.h"

namespace game {

void registerDailyComponents(eng::ComponentRegistry& /*r*/) {}

}  // namespace game
