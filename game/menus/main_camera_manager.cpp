#include "game/menus/main_camera_manager.h"

#include "engine/runtime.h"
#include "game/core/first_run.h"

namespace game {

void MainCameraManager::describe(eng::ClassBuilder<MainCameraManager>&) {}

void MainCameraManager::awake() {
    initialiseFirstRun(rt().store());
    rt().clock.setTargetFrameRate(60);
}

}  // namespace game
