#pragma once
// Where a world point lands on a w x h picture (y from the top), through the
// scene's main camera: it looks along its local +x with +y up and +z to its
// right. False when there is no main camera or the point is behind it.
#include <cmath>

#include "engine/runtime.h"
#include "engine/scene3d/shape.h"

namespace lrtest {

inline bool projectThroughMainCamera(eng::Runtime& rt, int w, int h, eng::Vec3 world, int& x, int& y) {
    eng::GameObject* cam = rt.mainCamera();
    const eng::Camera* lens = cam ? cam->get<eng::Camera>() : nullptr;
    if (!lens) return false;
    const eng::Vec3 p = lens->eye(*cam, w, h).inverse().point(world);
    if (p.x <= 1) return false;
    const float fov = lens->viewFov(w, h) * 3.14159265f / 180.0f;
    const float scale = (h * 0.5f) / std::tan(fov * 0.5f);
    x = static_cast<int>(w * 0.5f + p.z / p.x * scale);
    y = static_cast<int>(h * 0.5f - p.y / p.x * scale);
    return true;
}

}  // namespace lrtest
