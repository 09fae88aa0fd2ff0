#pragma once
// What the renderer draws for an object: a simple solid (box, cylinder,
// sphere, wedge for ramps, flat quad) with a colour, in the object's frame.
// Switching the component off hides the object's own drawing only.
#include <string>

#include "engine/core/class_info.h"

namespace eng {

enum class ShapeKind { Box, Cylinder, Sphere, Wedge, Quad };

class Shape final : public ComponentOf<Shape> {
public:
    static constexpr const char* kClassName = "Shape";
    static void describe(ClassBuilder<Shape>& b);

    std::string shape = "box";  // box | cylinder | sphere | wedge | quad
    Vec3 size{1, 1, 1};
    Vec3 offset{};
    Color color{0.8f, 0.8f, 0.8f, 1};
    std::string look;  // optional name of a look in the renderer's palette ("train", "coin", ...)
    bool shadow = true;

    ShapeKind kind() const;
    bool validateData(Runtime& rt, std::string& error) const;
};

// The camera the frontend draws the scene through; the one on the object
// tagged "MainCamera" is the main camera.
class Camera final : public ComponentOf<Camera> {
public:
    static constexpr const char* kClassName = "Camera";
    static void describe(ClassBuilder<Camera>& b);

    float fov = 60;  // vertical, degrees
    float nearClip = 1;
    float farClip = 20000;
    Color background{0.55f, 0.75f, 0.95f, 1};
    float fogStart = 6000;
    float fogEnd = 18000;
    // On a screen taller than wide (a phone held upright) the camera may see
    // otherwise: `portraitFov` high (0: `fov`), from an eye moved by
    // `portraitEye` along the camera's own axes (x ahead, y up, z right).
    // Only the picture changes: the object stays where the scene puts it.
    float portraitFov = 0;
    Vec3 portraitEye{};

    // The vertical view and the eye for a screen of w x h pixels; `self` is
    // the camera's object.
    float viewFov(int w, int h) const;
    Affine eye(const GameObject& self, int w, int h) const;
};

}  // namespace eng
