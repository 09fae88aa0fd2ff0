/*
 * Writes the live score and coins into the pause panel and marks the pause in the shared gameid,
 * which SetContent sets to 2 and GoneMe returns to 0 as the run resumes.
 */
#include "game/runflow/pause_controller.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

namespace {

constexpr int kPanelSound = 2;

}  // namespace

void PauseController::describe(eng::ClassBuilder<PauseController>& b) {
    b.message<&PauseController::SetContent>("SetContent");
    b.message<&PauseController::SceneCame>("SceneCame");
    b.message<&PauseController::SceneClosing>("SceneClosing");
    b.message<&PauseController::GoneMe>("GoneMe");
    b.message<&PauseController::SetStatics>("SetStatics");
}

void PauseController::SetContent() {
    ClassValues& v = rt().context<ClassValues>();
    panels::setNumber(object().find("items/bg/scores/scr/in"), v.point);
    panels::setNumber(object().find("items/bg/scores/gold/in"), v.collect);
    v.gameid = 2;
}

void PauseController::SceneClosing() { eng::send(rt().mainCamera(), "PlaySos"_n, kPanelSound); }

// The statistics are ignored, as SetContent reads its numbers from ClassValues; here the message
// only plays the panel sound.
void PauseController::SetStatics(const std::vector<int>&) { eng::send(rt().mainCamera(), "PlaySos"_n, kPanelSound); }

void PauseController::GoneMe() {
    eng::send(rt().mainCamera(), "Resumed"_n);
    rt().context<ClassValues>().gameid = 0;
    // Comes last, once the camera has been told and gameid is back to 0.
    object().setActive(false);
}

}  // namespace game
