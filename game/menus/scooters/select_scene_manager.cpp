/*
 * Slides the row of models by one step per frame. Arrow messages, keys and touches only set
 * swipId; update reads it once a frame and passes it to request, which starts a slide or leaves it
 * waiting in curdir. The state of a slide is mid, which counts from 21 down to 0 and rests at -1.
 * characterId already names the target while the slide runs.
 */
#include "game/menus/scooters/select_scene_manager.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/runtime.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

namespace {

// Each half adds up to 10, so the whole equals kSpacing, 20. The list reads the same both ways, so
// walking it from the last index down gives the same easing.
constexpr float kSteps[] = {0.1f, 0.2f, 0.3f, 0.5f, 0.7f, 0.9f, 1.1f, 1.3f, 1.5f, 1.7f, 1.7f,
                            1.7f, 1.7f, 1.5f, 1.3f, 1.1f, 0.9f, 0.7f, 0.5f, 0.3f, 0.2f, 0.1f};
// The index of the last step: 21 down to 0 makes 22 frames.
constexpr int kFirstStep = 21;
constexpr const char* kModels[] = {"Ces0", "Ces1", "Ces2", "Ces3", "Ces4", "Ces5", "Ces6"};
// Only the first three models have a rider that waves.
constexpr int kWavers = 3;

}  // namespace

void SelectSceneManager::describe(eng::ClassBuilder<SelectSceneManager>& b) {
    b.field("cnvs", &SelectSceneManager::cnvs);
    b.field("marray", &SelectSceneManager::marray);
    b.field("mid", &SelectSceneManager::mid);
    b.field("swipId", &SelectSceneManager::swipId);
    b.field("characterId", &SelectSceneManager::characterId);
    b.message<&SelectSceneManager::SelectedDown>("SelectedDown");
    b.message<&SelectSceneManager::SwipePrevious>("SwipePrevious");
    b.message<&SelectSceneManager::SwipeNext>("SwipeNext");
}

void SelectSceneManager::awake() { rt().store().setInt("motoid", 0); }

void SelectSceneManager::start() { marray.assign(std::begin(kSteps), std::end(kSteps)); }

eng::GameObject* SelectSceneManager::model(int k) const {
    // The range test keeps kModels from being read outside its seven names.
    return k >= 0 && k < kScooters ? object().child(kModels[k]) : nullptr;
}

void SelectSceneManager::wave(int k) const {
    if (k < kWavers) eng::send(model(k), "SetHandAnim"_n);
}

// Jumps without a slide: for k 3 the row stands at 60, 0, 60 at once. The canvas is not told,
// since it is the one that sends this.
void SelectSceneManager::SelectedDown(int k) {
    if (k < 0 || k >= kScooters) return;
    object().setLocalPosition({kSpacing * static_cast<float>(k), 0, kSpacing * static_cast<float>(k)});
    // Hiding comes before showing, so that when k is already the current model it ends up visible.
    panels::hide(model(characterId));
    panels::show(model(k));
    characterId = k;
    wave(k);
}

void SelectSceneManager::update() {
    // The slide moves first: a slide whose last step is done lets a waiting
    // request start in the same frame.
    if (mid >= 0) slideStep();
    readGestures();
    if (swipId == kPrevious || swipId == kNext) request(swipId);
    // Cleared every frame so that a swipe acts once; kUp and kDown end here unused.
    swipId = 0;
    if (mid < 0 && curdir != 0) {
        const int waiting = curdir;
        // Emptied before the call, and request tests the ends of the row again: a waiting kNext is
        // dropped if the slide has landed on scooter 6.
        curdir = 0;
        request(waiting);
    }
}

// A touch becomes at most one gesture: horizontal in the middle third of
// the screen moves the row; vertical ones count but do nothing.
void SelectSceneManager::readGestures() {
    const eng::InputState& in = rt().input;
    if (in.keyDown(eng::Key::A)) swipId = kPrevious;
    if (in.keyDown(eng::Key::D)) swipId = kNext;
    for (const eng::Touch& t : in.touches()) {
        if (t.id != 0) continue;
        if (t.phase == eng::TouchPhase::Began) {
            // Works as an armed flag: set when the touch begins and cleared by its first gesture,
            // so the rest of that touch is ignored.
            touchId = 1;
            lastTouch_ = t.position;
            continue;
        }
        if (touchId != 1 || t.phase != eng::TouchPhase::Moved) continue;
        // Measures the move since the previous event, not since the touch began. The cast cuts
        // toward zero, so 3.9 and -3.9 both fall short and four whole units are needed either way.
        const int dx = static_cast<int>(t.position.x - lastTouch_.x);
        const int dy = static_cast<int>(t.position.y - lastTouch_.y);
        lastTouch_ = t.position;
        const float h = static_cast<float>(in.screenHeight());
        const bool band = t.position.y > h / 3 && t.position.y < 2 * h / 3;
        if (band && dx > 3) swipId = kPrevious;
        else if (band && dx <= -4) swipId = kNext;
        // A mostly vertical move replaces the horizontal result: dx 5 with dy 9 gives kUp, and the
        // row stays.
        if (std::abs(dx) < std::abs(dy)) {
            if (dy > 3) swipId = kUp;
            else if (dy <= -4) swipId = kDown;
        }
        if (swipId != 0) touchId = 0;
    }
}

void SelectSceneManager::request(int swipe) {
    const bool possible = swipe == kPrevious ? characterId > 0 : characterId < kScooters - 1;
    if (!possible) return;
    if (mid >= 0) {
        // There is one place to wait, so a later request replaces an earlier one.
        curdir = swipe;  // after the slide that runs
        return;
    }
    startSlide(swipe);
}

void SelectSceneManager::startSlide(int swipe) {
    direction = swipe == kNext ? 1 : -1;
    cameFrom_ = characterId;
    characterId += direction;
    mid = kFirstStep;
    // Sent as the slide starts, so the name and price change before the model arrives.
    eng::send(cnvs, "SwippingChar"_n, characterId);
    panels::show(model(characterId));
}

void SelectSceneManager::slideStep() {
    const std::size_t i = static_cast<std::size_t>(mid);
    if (i < marray.size()) {
        eng::Vec3 p = object().localPosition();
        const float step = marray[i] * static_cast<float>(direction);
        p.x += step;
        p.z += step;
        object().setLocalPosition(p);
    }
    // Both models stay visible until this next-to-last frame, when the old one is hidden and the
    // new one greets.
    if (mid == 1) {
        wave(characterId);
        panels::hide(model(cameFrom_));
    }
    if (mid == 0) {
        // The steps add up to the spacing; the row lands exactly on the model.
        const float at = kSpacing * static_cast<float>(characterId);
        object().setLocalPosition({at, 0, at});
    }
    // After the step at 0 this gives -1, which update takes as no slide running.
    --mid;
}

}  // namespace game
