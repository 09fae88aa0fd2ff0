/*
 * Asks for the quality verdict once, in start, and on a yes trims shadows and view distance; a
 * choice changed later has no effect here until start runs again.
 */
#include "game/rider/game_resolutions.h"

#include "engine/runtime.h"
#include "engine/scene3d/light.h"
#include "engine/scene3d/shape.h"
#include "game/rider/device_quality.h"

namespace game {

// Names without a child, and children without a Light, are skipped.
void quietLights(eng::GameObject& parent, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (eng::GameObject* o = parent.child(name))
            if (auto* light = o->get<eng::Light>()) light->shadows = false;
}

void GameResolutions::start() {
    if (!reducedQuality(qualityInput(rt()))) return;
    quietLights(object(), {"SunLight", "BlockLight", "CharLight"});
    if (eng::GameObject* cam = rt().mainCamera())
        if (auto* camera = cam->get<eng::Camera>()) camera->farClip = kReducedFar;
}

}  // namespace game
