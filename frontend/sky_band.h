#pragma once
// The rows of the screen that a band of the sky reaches: the far roofs round
// the horizon are worked out only there (SceneRenderer draws the rest of the
// sky without them).
#include "engine/core/math.h"

namespace fe {

// The view ray through a point of the screen (x, y in -1..1) is
// forward + right * x * tanX + up * y * tanY. Gives the rows [low, high),
// counted from the bottom of a screen `height` pixels high, holding every
// pixel whose ray's elevation (its unit y) lies in [bottom, top]; low ==
// high when there is none.
void skylineRows(const eng::Vec3& forward, const eng::Vec3& right, const eng::Vec3& up, float tanX, float tanY,
                 int height, float bottom, float top, int& low, int& high);

}  // namespace fe
