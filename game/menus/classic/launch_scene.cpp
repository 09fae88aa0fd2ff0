/*
 * Plays the launch clip or skips it, depending on launchState in the shared ClassValues. Either
 * way the page leaves by the same two steps: it sends AfterLaunchScene to the parent, then
 * deactivates itself. That inactive flag is what LaunchEnded tests, because both the clip and the
 * menu's timed check can send the message.
 */
#include "game/menus/classic/launch_scene.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

void LaunchScene::describe(eng::ClassBuilder<LaunchScene>& b) {
    b.message<&LaunchScene::LaunchEnded>("LaunchEnded");
}

void LaunchScene::onEnable() {
    if (rt().context<ClassValues>().launchState != 1) {
        panels::play(&object(), "launch"_n);
        return;
    }
    eng::send(object().parent(), "AfterLaunchScene"_n);
    object().setActive(false);
}

void LaunchScene::LaunchEnded() {
    int& state = rt().context<ClassValues>().launchState;
    if (!object().activeSelf()) return;  // a second LaunchEnded does nothing
    state = 1;
    eng::send(object().parent(), "AfterLaunchScene"_n);
    object().setActive(false);
}

}  // namespace game
