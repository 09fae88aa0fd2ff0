#pragma once
// The rider standing in front of the home camera: when it comes alive it
// builds the chosen scooter ("kvmoto/mo" + "scoud", as the run does) under
// its own object; the scooter seats the chosen character itself. The
// showcase's clip turns it slowly so the player sees the rider from all
// sides.
//
// It also keeps the rider framed on screens narrower than `aspect` (phones
// held upright): the main camera's vertical view widens from `fov` so that
// the view across stays what it is on such a screen, and the rider and the
// street keep their place instead of filling the screen.
#include "engine/core/class_info.h"

namespace game {

class HomeShowcase : public eng::ComponentOf<HomeShowcase> {
public:
    static constexpr const char* kClassName = "HomeShowcase";
    static void describe(eng::ClassBuilder<HomeShowcase>& b) {
        b.field("fov", &HomeShowcase::fov);
        b.field("aspect", &HomeShowcase::aspect);
    }

    float fov = 50;         // the camera's vertical view on a screen of `aspect` or wider, degrees
    float aspect = 1.7777f;  // width / height the backdrop is composed for (16:9)

    // The vertical view that keeps the view across of `base` at `composed`
    // on a screen of `screen` (width / height).
    static float framedFov(float base, float composed, float screen);

    void awake() override;
    void update() override;
};

}  // namespace game
