#include "engine/core/component_registry.h"
#include "game/register.h"

namespace game {

void registerRiderComponents(eng::ComponentRegistry&) {}

}  // namespace game
