#include "engine/core/math.h"

#include <array>
#include <cmath>

namespace eng {

namespace {

constexpr float kRad = 3.14159265358979323846f / 180.0f;
constexpr int kWholeDegrees = 360;  // the table holds -360..360

struct CosSin {
    float c, s;
};

// The cosine and sine of every whole degree in the table's range, worked
// out as for any other angle: a spinning coin or a part turned by 90 or 180
// costs a lookup, with the very same values.
const std::array<CosSin, 2 * kWholeDegrees + 1>& wholeDegrees() {
    static const auto table = [] {
        std::array<CosSin, 2 * kWholeDegrees + 1> t{};
        for (int d = -kWholeDegrees; d <= kWholeDegrees; ++d) {
            const float a = static_cast<float>(d) * kRad;
            t[static_cast<std::size_t>(d + kWholeDegrees)] = {std::cos(a), std::sin(a)};
        }
        return t;
    }();
    return table;
}

CosSin cosSin(float degrees) {
    if (degrees >= -kWholeDegrees && degrees <= kWholeDegrees) {
        const int d = static_cast<int>(degrees);
        // -0 keeps its own sine (-0), as the table's 0 would not.
        if (static_cast<float>(d) == degrees && !(d == 0 && std::signbit(degrees)))
            return wholeDegrees()[static_cast<std::size_t>(d + kWholeDegrees)];
    }
    return {std::cos(degrees * kRad), std::sin(degrees * kRad)};
}

}  // namespace

Affine rotation(Vec3 e) {
    const auto [cx, sx] = cosSin(e.x);
    const auto [cy, sy] = cosSin(e.y);
    const auto [cz, sz] = cosSin(e.z);
    Affine rx{{1, 0, 0}, {0, cx, sx}, {0, -sx, cx}, {}};
    Affine ry{{cy, 0, -sy}, {0, 1, 0}, {sy, 0, cy}, {}};
    Affine rz{{cz, sz, 0}, {-sz, cz, 0}, {0, 0, 1}, {}};
    return ry * rx * rz;
}

Affine Affine::trs(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    Affine r = rotation(eulerDegrees);
    r.cx = r.cx * scale.x;
    r.cy = r.cy * scale.y;
    r.cz = r.cz * scale.z;
    r.t = position;
    return r;
}

Affine Affine::inverse() const {
    // Inverse of the 3x3 part by cofactors, then the translation.
    const Vec3 r0 = cross(cy, cz), r1 = cross(cz, cx), r2 = cross(cx, cy);
    const float det = dot(cx, r0);
    if (det == 0.0f) return {};
    const float inv = 1.0f / det;
    // Rows of the inverse are r0, r1, r2 scaled; store as columns.
    Affine m{{r0.x * inv, r1.x * inv, r2.x * inv},
             {r0.y * inv, r1.y * inv, r2.y * inv},
             {r0.z * inv, r1.z * inv, r2.z * inv},
             {}};
    m.t = m.vector(t) * -1.0f;
    return m;
}

}  // namespace eng
