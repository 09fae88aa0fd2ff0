#pragma once
// The home camera's framing of the rider on show (MenuScooter): on screens
// narrower than `aspect` (phones held upright) the main camera's vertical
// view widens from `fov` so that the view across stays what it is on such a
// screen, and the rider and the street keep their place instead of filling
// the screen.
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

    void update() override;
};

}  // namespace game
