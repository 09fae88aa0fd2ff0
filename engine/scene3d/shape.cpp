#include "engine/scene3d/shape.h"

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
}

}  // namespace eng
