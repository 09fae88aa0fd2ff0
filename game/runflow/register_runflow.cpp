#include "engine/core/component_registry.h"
#include "game/register.h"
#include "game/runflow/game_camera_manager.h"

namespace game {

void registerRunflowComponents(eng::ComponentRegistry& r) { r.add<GameCameraManager>(); }

}  // namespace game
