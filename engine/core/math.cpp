#include "engine/core/math.h"

namespace eng {

Affine rotation(Vec3 e) {
    constexpr float kRad = 3.14159265358979323846f / 180.0f;
    const float cx = std::cos(e.x * kRad), sx = std::sin(e.x * kRad);
    const float cy = std::cos(e.y * kRad), sy = std::sin(e.y * kRad);
    const float cz = std::cos(e.z * kRad), sz = std::sin(e.z * kRad);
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
