#include "engine/core/component_registry.h"
#include "game/register.h"

namespace game {

void registerWorldComponents(eng::ComponentRegistry&) {}

}  // namespace game
