#pragma once
// The pass carousel of the home screen: three backdrops of the game world
// (0 bus station, 1 train station, 2 Halloween town) of which only the
// first is open. The carousel's sliding pictures (its own object, shown
// while it moves) call it from their clip, in this order:
//   right: StartRight, ChangeRightPart, EndRight
//   left:  StartLeft,  ChangeLeftPart,  EndRight
// The arrows keep the player inside the passes; a locked pass shows its name
// and price on `locked` ("lock/cap", "price/cnt") and its Play button
// (`play`, with "icon") greyed with a lock: a run only starts on an open
// pass. The page buttons stay on every pass.
#include <vector>

#include "engine/core/class_info.h"

namespace game {

class BlurlyManager : public eng::ComponentOf<BlurlyManager> {
public:
    static constexpr const char* kClassName = "BlurlyManager";
    static void describe(eng::ClassBuilder<BlurlyManager>& b);

    std::vector<eng::ObjRef> parts;   // one backdrop per pass
    std::vector<eng::ObjRef> arrows;  // [0] left, [1] right
    eng::ObjRef downer;               // hidden while the pictures slide
    eng::ObjRef rights;
    eng::ObjRef locked;               // the price panel of a locked pass
    eng::ObjRef play;                 // the Play button, greyed on a locked pass
    int activePart = 0;

    bool passLocked() const { return activePart > 0; }

    void StartRight();
    void ChangeRightPart();
    void EndRight();
    void StartLeft() {}
    void ChangeLeftPart();
    void SetPriceContent();
    void EnableArrows();

private:
    eng::GameObject* partAt(int index) const;
    void showPlayLocked(bool locked);
};

}  // namespace game
