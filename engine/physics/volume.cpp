/*
 * Turns a volume's box into an axis-aligned world box, and keeps the volume in the physics world
 * between onEnable() and onDisable(). worldBox() stores its result beside the inputs it used and
 * recomputes when one of them differs.
 */
#include "engine/physics/volume.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"

namespace eng {

void Volume::describe(ClassBuilder<Volume>& b) {
    b.field("center", &Volume::center);
    b.field("size", &Volume::size);
    b.field("body", &Volume::body);
}

Aabb Volume::worldBox() const {
    const Affine& m = object().worldMatrix();
    const std::uint32_t transform = object().worldTransformCount();
    // Center and size are public and can change while the object stands still, so the transform
    // count alone would miss that.
    if (transform == boxTransform_ && center == boxCenter_ && size == boxSize_) return box_;
    const Vec3 c = m.point(center);
    // A 2 x 2 x 2 box turned 45 degrees about y gets half extents of about 1.41, 1, 1.
    const Vec3 h = size * 0.5f;
    // Half extents of the transformed box along the world axes.
    const Vec3 ex{std::fabs(m.cx.x) * h.x + std::fabs(m.cy.x) * h.y + std::fabs(m.cz.x) * h.z,
                  std::fabs(m.cx.y) * h.x + std::fabs(m.cy.y) * h.y + std::fabs(m.cz.y) * h.z,
                  std::fabs(m.cx.z) * h.x + std::fabs(m.cy.z) * h.y + std::fabs(m.cz.z) * h.z};
    box_ = {c - ex, c + ex};
    boxTransform_ = transform;
    boxCenter_ = center;
    boxSize_ = size;
    return box_;
}

void Volume::onEnable() { rt().physics.add(*this); }

void Volume::onDisable() { rt().physics.remove(*this); }

}  // namespace eng
