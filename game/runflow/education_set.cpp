/*
 * Runs a frame clock for a tutorial hint and keeps the stored mark that the tutorial was seen. The
 * mark is set by Activite at once, and by the clock on a touch or when it runs out. Time and state
 * belong to the caller, so the clock function keeps nothing between frames.
 */
#include "game/runflow/education_set.h"

#include <algorithm>

#include "engine/runtime.h"
#include "game/runflow/game_camera_manager.h"

namespace game {

namespace {

constexpr int kStartFrames = 30;
constexpr int kShowFrames = 150;

}  // namespace

void markTutorialSeen(eng::Runtime& rt) {
    if (rt.store().getInt("tuto") != 1) rt.store().setInt("tuto", 1);
}

bool hintsDrawn(eng::Runtime& rt) {
    const eng::GameObject* cam = rt.mainCamera();
    const auto* run = cam ? cam->get<GameCameraManager>() : nullptr;
    // With no camera or no run manager on it, hints count as drawn.
    return !run || run->scid == GameCameraManager::kRunning;
}

void stepTutorialClock(eng::Runtime& rt, int& time, int& state) {
    if (state == 0 || state == -1) return;  // idle or done: nothing more to count
    ++time;
    // No return here: a touch that begins on frame 31 itself already counts.
    if (state == 1 && time > kStartFrames) state = 2;
    if (state != 2) return;
    const auto& touches = rt.input.touches();
    if (std::any_of(touches.begin(), touches.end(), [](const eng::Touch& t) { return t.phase == eng::TouchPhase::Began; }))
        markTutorialSeen(rt);
    if (time > kShowFrames) {
        state = -1;
        markTutorialSeen(rt);
    }
}

void EducationSet::describe(eng::ClassBuilder<EducationSet>& b) {
    b.message<&EducationSet::Activite>("Activite");
}

void EducationSet::Activite(const std::string&) {
    markTutorialSeen(rt());
    time = 0;
    state = 1;
}

}  // namespace game
