/*
 * Draws two alternating pictures by the tutorial clock: Activite looks up paths and size and
 * restarts the clock, update steps it and draws.
 */
#include "game/runflow/high_tuto.h"

#include "engine/runtime.h"
#include "game/runflow/education_set.h"

namespace game {

namespace {

constexpr int kFirstDrawnFrame = 60;  // drawn once time is above this
constexpr int kBlinkFrames = 4;

}  // namespace

void HighTuto::describe(eng::ClassBuilder<HighTuto>& b) { b.message<&HighTuto::Activite>("Activite"); }

void HighTuto::Activite(const std::string&) {
    band.path = "textures/tuto/touch";
    hand.path = "textures/tuto/move";
    const eng::Resources& res = rt().resources;
    bandPath_ = res.spritePath(band.path);
    handPath_ = res.spritePath(hand.path);
    // Zero sizes keep update from drawing, and from dividing by hw_, when the hand's size is
    // unknown.
    if (!res.spriteSize(hand.path, hw_, hh_)) hw_ = hh_ = 0;
    time = 0;
    state = 1;
    markTutorialSeen(rt());
}

void HighTuto::update() {
    stepTutorialClock(rt(), time, state);
    if (state < 2 || time <= kFirstDrawnFrame || hw_ <= 0 || !hintsDrawn(rt())) return;
    const int w = rt().input.screenWidth(), h = rt().input.screenHeight();
    const int width = w * hw_ / 800;
    // Time 61 to 63 leaves 5 to 7 modulo 8, so the touch picture comes first; the hand follows at
    // 64 to 67.
    const std::string* picture = time % (2 * kBlinkFrames) < kBlinkFrames ? handPath_ : bandPath_;
    rt().screenDraws.add(picture, w / 2, h / 3, width, hh_ * width / hw_);
}

}  // namespace game
