#pragma once
// The swipe hint of the first run. A TutoTrigger child reached by the rider
// starts it (Activite with the trigger's name: "rig", "lef", "up", "dow");
// then, every frame until the player swipes, it puts on the screen a picture
// band across the middle and a hand sliding the way of the swipe. All of it
// is whole-number arithmetic in screen pixels (y downward from the top),
// drawn through rt().screenDraws.
//
//   W, H     the screen; bw, bh the band picture's size; hw, hh the hand's
//   band     width S / 800 (S = W * bw), height bh * (S / 800) / bw, centred
//   hand     width W * hw / 800, at (hhx + W / 2, hvy + H / 2); it moves by
//            W / 128 across (right, left) or W / 80 up and down per frame and
//            starts again at the far end of its way
//
// Any touch that moves by more than half a pixel in a frame (8 after
// multiplying by 16), a lane key (A D W S) or Escape hides it: a swipe the
// wrong way too. While the run is halted (a crash, a pause) nothing is
// drawn, so the panels stay readable; the hand waits where it was.
#include <array>

#include "engine/core/class_info.h"
#include "engine/core/math.h"
#include "engine/core/resource_refs.h"

namespace game {

class TutorialManager : public eng::ComponentOf<TutorialManager> {
public:
    static constexpr const char* kClassName = "TutorialManager";
    static void describe(eng::ClassBuilder<TutorialManager>& b);

    eng::SpriteRef band;  // "textures/tuto/right", "left", "up" or "down"
    eng::SpriteRef hand;  // "textures/tuto/move"
    int arow = 0;         // 1 right, -1 left, 2 up, -2 down
    int acnt = 0;         // hint number: 1 right, 2 left, 3 up, 4 down
    int hhx = 0, hvy = 0; // the hand's offset from the screen centre
    int state = 0;        // 1 while drawn

    void Activite(const std::string& type);
    void ByDest() {}
    void update() override;

private:
    struct Seen {
        int id = -1;
        eng::Vec2 at;
    };
    bool swiped();
    void draw();

    const std::string* bandPath_ = nullptr;  // the catalogue's paths of band and hand
    const std::string* handPath_ = nullptr;
    int bw_ = 0, bh_ = 0, hw_ = 0, hh_ = 0;
    std::array<Seen, 8> seen_{};  // where each touch was in the last frame
};

}  // namespace game
