#include "game/register.h"

#include "engine/core/component_registry.h"
#include "game/core/demo_components.h"
#include "game/menus/main_camera_manager.h"

namespace game {

void registerMenusComponents(eng::ComponentRegistry& r) {
    r.add<MainCameraManager>();
    r.add<DemoMover>();
    r.add<DemoGate>();
    r.add<DemoLamp>();
}

}  // namespace game
