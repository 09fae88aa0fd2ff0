/*
 * Binds the data fields of shapes and cameras and derives from them what drawing needs: a solid's
 * kind, and a view angle and eye that depend on the screen's proportions. validateData() refuses
 * unknown shape names, which kind() would otherwise turn into a box without a word.
 */
#include "engine/scene3d/shape.h"

#include "engine/core/game_object.h"

namespace eng {

void Shape::describe(ClassBuilder<Shape>& b) {
    b.field("shape", &Shape::shape);
    b.field("size", &Shape::size);
    b.field("offset", &Shape::offset);
    b.field("color", &Shape::color);
    b.field("look", &Shape::look);
    b.field("shadow", &Shape::shadow);
    b.validate<&Shape::validateData>();
}

ShapeKind Shape::kind() const {
    if (shape == "cylinder") return ShapeKind::Cylinder;
    if (shape == "sphere") return ShapeKind::Sphere;
    if (shape == "wedge") return ShapeKind::Wedge;
    if (shape == "quad") return ShapeKind::Quad;
    return ShapeKind::Box;
}

bool Shape::validateData(Runtime&, std::string& error) const {
    if (shape == "box" || shape == "cylinder" || shape == "sphere" || shape == "wedge" || shape == "quad") return true;
    error = "Shape: shape must be box, cylinder, sphere, wedge or quad, not '" + shape + "'";
    return false;
}

void Camera::describe(ClassBuilder<Camera>& b) {
    b.field("fov", &Camera::fov);
    b.field("near", &Camera::nearClip);
    b.field("far", &Camera::farClip);
    b.field("background", &Camera::background);
    b.field("fogStart", &Camera::fogStart);
    b.field("fogEnd", &Camera::fogEnd);
    b.field("portraitFov", &Camera::portraitFov);
    b.field("portraitEye", &Camera::portraitEye);
}

// A square screen counts as wide: with portraitFov 75, 600 x 800 gives 75, while 800 x 800 gives
// fov.
float Camera::viewFov(int w, int h) const { return h > w && portraitFov > 0 ? portraitFov : fov; }

Affine Camera::eye(const GameObject& self, int w, int h) const {
    Affine m = self.worldMatrix();
    if (h <= w) return m;
    // Takes the object's scale out of its axes, so a portraitEye.y of 5 moves the eye 5 world
    // units even on an object scaled by 2. A zero axis stays zero instead of dividing by zero.
    const auto unit = [](Vec3 v) {
        const float n = v.length();
        return n > 0 ? v * (1 / n) : v;
    };
    m.t = m.t + unit(m.cx) * portraitEye.x + unit(m.cy) * portraitEye.y + unit(m.cz) * portraitEye.z;
    return m;
}

}  // namespace eng
