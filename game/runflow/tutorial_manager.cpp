/*
 * Shows a swipe hint from the moment a trigger names a gesture until the player moves. Activite
 * picks the pictures, reads their sizes, places the hand and sets state to 1 last; update() then
 * checks for a swipe and, if there is none, lets draw() both move and paint the hand. Distances
 * scale with the screen and picture sizes.
 */
#include "game/runflow/tutorial_manager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/runtime.h"
#include "game/runflow/education_set.h"

namespace game {

namespace {

constexpr const char* kHand = "textures/tuto/move";

}  // namespace

void TutorialManager::describe(eng::ClassBuilder<TutorialManager>& b) {
    b.message<&TutorialManager::Activite>("Activite");
    b.message<&TutorialManager::ByDest>("ByDest");
}

void TutorialManager::Activite(const std::string& type) {
    // The comma keeps both assignments under the condition. An unknown name changes neither, so it
    // repeats the previous gesture if there was one.
    if (type == "rig") arow = 1, acnt = 1;
    else if (type == "lef") arow = -1, acnt = 2;
    else if (type == "up") arow = 2, acnt = 3;
    else if (type == "dow") arow = -2, acnt = 4;
    const char* picture = arow == 1    ? "textures/tuto/right"
                          : arow == -1 ? "textures/tuto/left"
                          : arow == 2  ? "textures/tuto/up"
                          : arow == -2 ? "textures/tuto/down"
                                       : nullptr;
    if (!picture) return;  // no gesture chosen yet
    band.path = picture;
    hand.path = kHand;
    const eng::Resources& res = rt().resources;
    bandPath_ = res.spritePath(band.path);
    handPath_ = res.spritePath(hand.path);
    // A picture without a known size gets zeros, which makes draw() skip the whole hint.
    if (!res.spriteSize(band.path, bw_, bh_)) bw_ = bh_ = 0;
    if (!res.spriteSize(hand.path, hw_, hh_)) hw_ = hh_ = 0;
    const int w = rt().input.screenWidth(), h = rt().input.screenHeight();
    // The first pass may start elsewhere than later ones. For "rig" on a screen 1080 wide with a
    // band picture 400 wide, hhx starts at -(1080 * 400 / 2160) = -200, while draw() restarts it
    // at -360.
    switch (arow) {
        case 1:
            hhx = -(w * bw_ / 2160);
            hvy = 0;
            break;
        case -1:
            hhx = w * bw_ / 2160;
            hvy = 0;
            break;
        case 2:
            hhx = w * hw_ / -4320;
            hvy = h / 8;
            break;
        default:
            hhx = w * hw_ / -4320;
            hvy = -(h / 6);
            break;
    }
    state = 1;
}

// A touch moved by more than half a pixel since the last frame, or a lane key.
bool TutorialManager::swiped() {
    const eng::InputState& in = rt().input;
    bool moved = false;
    std::array<Seen, 8> now{};
    std::size_t n = 0;
    for (const eng::Touch& t : in.touches()) {
        const auto last = std::find_if(seen_.begin(), seen_.end(), [&t](const Seen& s) { return s.id == t.id; });
        // A touch with no position from the last frame cannot count yet.
        if (t.phase == eng::TouchPhase::Moved && last != seen_.end()) {
            const int dx = static_cast<int>((t.position.x - last->at.x) * 16);
            const int dy = static_cast<int>((t.position.y - last->at.y) * 16);
            const int ax = std::abs(dx), ay = std::abs(dy);
            // Differences are cut to whole sixteenths: 0.5 pixel gives 8 and is ignored, 0.6 gives
            // 9 and counts. An exact diagonal, with ax equal to ay, does not count.
            if ((ay > ax && ay > 8) || (ax > ay && ax > 8)) moved = true;
        }
        // Touches past the eighth are not remembered, so they cannot count in the next frame.
        if (n < now.size()) now[n++] = {t.id, t.position};
    }
    seen_ = now;
    using eng::Key;
    return moved || in.keyDown(Key::A) || in.keyDown(Key::D) || in.keyDown(Key::W) || in.keyDown(Key::S) ||
           in.keyDown(Key::Escape);
}

void TutorialManager::update() {
    // Runs even with no hint up, so that seen_ stays current; otherwise a new hint would compare
    // touches with old positions and could vanish at once.
    const bool hide = swiped();
    if (state == 0) return;
    if (hide) {
        state = 0;
        return;
    }
    if (hintsDrawn(rt())) draw();
}

void TutorialManager::draw() {
    const int w = rt().input.screenWidth(), h = rt().input.screenHeight();
    // Both widths are divisors below.
    if (bw_ <= 0 || hw_ <= 0) return;
    // The band across the middle.
    const int s = w * bw_;
    const int bandW = s / 800, bandH = bh_ * (s / 800) / bw_;
    rt().screenDraws.add(bandPath_, w / 2 - s / 1600, h / 2 - bandH / 2, bandW, bandH);
    // The hand slides along it and starts again at its far end.
    const int left = (s / -2400) * 2, right = s / 1600;
    // With the same 1080 and 400, s is 432000: right is 270, the band's right edge, left is -360,
    // and the hand moves 8 pixels a frame. Up and down also step by the screen's width, 13 pixels
    // here, but turn back at fractions of its height.
    switch (arow) {
        case 1:
            hhx += w / 128;
            if (hhx > right) hhx = left;
            break;
        case -1:
            hhx -= w / 128;
            if (hhx < left) hhx = right;
            break;
        case 2:
            hvy += w / -80;
            if (hvy < h / -4) hvy = h / 8;
            break;
        case -2:
            hvy += w / 80;
            if (hvy > h / 6) hvy = -(h / 6);
            break;
        default:
            break;
    }
    const int handW = w * hw_ / 800;
    rt().screenDraws.add(handPath_, hhx + w / 2, hvy + h / 2, handW, hh_ * handW / hw_);
}

}  // namespace game
