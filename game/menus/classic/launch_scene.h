#pragma once
// The classic main menu's launch page: its clip plays once per process and
// ends with LaunchEnded (or the menu's 4-second check sends it), which hands
// over to the menu (AfterLaunchScene to the parent) and hides the page. A
// later opening of the menu skips it at once.
#include "engine/core/class_info.h"

namespace game {

class LaunchScene : public eng::ComponentOf<LaunchScene> {
public:
    static constexpr const char* kClassName = "LaunchScene";
    static void describe(eng::ClassBuilder<LaunchScene>& b);

    void onEnable() override;
    void LaunchEnded();
};

}  // namespace game
