#pragma once
// Small vector and transform math for the scene graph. Angles are Euler
// degrees applied in the order z, then x, then y (roll, pitch, yaw).
#include <cmath>

namespace eng {

inline constexpr float kPi = 3.14159265358979f;

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
// v at length 1; the zero vector stays zero.
inline Vec3 normalized(Vec3 v) {
    const float l = v.length();
    return l > 0 ? v * (1 / l) : Vec3{};
}
// From `from` toward `to` by at most `maxStep` (>= 0), landing on `to` exactly.
inline float moveTowards(float from, float to, float maxStep) {
    const float d = to - from;
    return std::fabs(d) <= maxStep ? to : from + std::copysign(maxStep, d);
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

// An affine transform: 3x3 linear part (columns) and a translation.
struct Affine {
    Vec3 cx{1, 0, 0}, cy{0, 1, 0}, cz{0, 0, 1};
    Vec3 t{};

    Vec3 point(Vec3 p) const { return cx * p.x + cy * p.y + cz * p.z + t; }
    Vec3 vector(Vec3 v) const { return cx * v.x + cy * v.y + cz * v.z; }
    friend Affine operator*(const Affine& a, const Affine& b) {
        return {a.vector(b.cx), a.vector(b.cy), a.vector(b.cz), a.point(b.t)};
    }
    Affine inverse() const;

    static Affine trs(Vec3 position, Vec3 eulerDegrees, Vec3 scale);
};

// Rotation matrix columns for Euler degrees (z, then x, then y).
Affine rotation(Vec3 eulerDegrees);

}  // namespace eng
