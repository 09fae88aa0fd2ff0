/*
 * Each update recomputes the main camera's vertical view from the current window size.
 */
#include "game/menus/home_showcase.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"
#include "engine/scene3d/shape.h"

namespace game {

namespace {

constexpr float kDegrees = 3.14159265358979f / 180;
constexpr float kWidestFov = 100;

}  // namespace

float HomeShowcase::framedFov(float base, float composed, float screen) {
    // Also keeps a zero or negative ratio out of the division below.
    if (screen <= 0 || screen >= composed) return base;
    // Half the view's width at distance 1. With base 50, composed 1.7777 and screen 1 it is about
    // 0.829, giving about 79 degrees; a screen of 0.5625 would need about 112 and gets 100.
    const float across = std::tan(base * 0.5f * kDegrees) * composed;
    return std::min(kWidestFov, 2 * std::atan(across / screen) / kDegrees);
}

// The window may change its size at any time.
void HomeShowcase::update() {
    eng::GameObject* camera = rt().mainCamera();
    auto* lens = camera ? camera->get<eng::Camera>() : nullptr;
    const int w = rt().input.screenWidth();
    const int h = rt().input.screenHeight();
    if (!lens || w <= 0 || h <= 0) return;
    lens->fov = framedFov(fov, aspect, static_cast<float>(w) / static_cast<float>(h));
}

}  // namespace game
