#pragma once
// The mission success panel ("mssnsuccess" of the in-run canvas): the goal
// met, the run's score and coins counted up, and the player's progress on
// the missions achievements reported to the social service. Its clips call
// SceneCame (counting starts), SceneClosing and CheckInterVideo, which leads
// on to the mission map a second later.
#include <string>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/time/routines.h"
#include "game/runflow/mission_outcome.h"

namespace game {

class MissionSuccess : public eng::ComponentOf<MissionSuccess> {
public:
    static constexpr const char* kClassName = "MissionSuccess";
    static void describe(eng::ClassBuilder<MissionSuccess>& b);

    MissionOutcome panel;

    void start() override;
    void update() override { panel.count(object()); }

    void SetStatics(const std::vector<int>& sts) { panel.setStatics(rt(), object(), sts); }
    void SceneCame();
    void CheckInterVideo();
    void SceneClosing() {}
    void GoneMe() {}

private:
    eng::Routine nextScene();
};

}  // namespace game
