#pragma once
// The mission failed panel ("mssnfail" of the in-run canvas): the goal not
// met, the progress made, the run's score and coins counted up. Its clips
// call SceneCame (counting starts), SceneClosing and CheckInterVideo, which
// starts the mission again a second later.
#include <vector>

#include "engine/core/class_info.h"
#include "engine/time/routines.h"
#include "game/runflow/mission_outcome.h"

namespace game {

class MissionFail : public eng::ComponentOf<MissionFail> {
public:
    static constexpr const char* kClassName = "MissionFail";
    static void describe(eng::ClassBuilder<MissionFail>& b);

    MissionOutcome panel;

    void start() override;
    void update() override { panel.count(object()); }

    void SetStatics(const std::vector<int>& sts) { panel.setStatics(rt(), object(), sts); }
    void SceneCame() { panel.startCounting(rt()); }
    void CheckInterVideo();
    void SceneClosing() {}
    void GoneMe() {}

private:
    eng::Routine nextScene();
};

}  // namespace game
