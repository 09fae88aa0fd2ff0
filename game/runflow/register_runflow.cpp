#include "engine/core/component_registry.h"
#include "game/register.h"

namespace game {

void registerRunflowComponents(eng::ComponentRegistry&) {}

}  // namespace game
