#pragma once
// A box trigger volume. Its box is `size` around `center`, in the object's own
// frame. Pairs are reported only when at least one of the two volumes is a
// `body` (a volume that moves on its own, like the rider's); two course
// volumes never report each other. Rays hit every enabled volume.
#include <cstdint>

#include "engine/core/class_info.h"
#include "engine/core/math.h"

namespace eng {

struct Aabb {
    Vec3 min, max;
    bool overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
};

class Volume final : public ComponentOf<Volume> {
public:
    static constexpr const char* kClassName = "Volume";
    static void describe(ClassBuilder<Volume>& b);

    Vec3 center{};
    Vec3 size{1, 1, 1};
    bool body = false;

    Volume() = default;
    // A copy is a new volume: it joins the physics world when it comes alive.
    Volume(const Volume& o) : ComponentOf(o), center(o.center), size(o.size), body(o.body) {}

    Aabb worldBox() const;

    void onEnable() override;
    void onDisable() override;

    // Set by the physics world while registered.
    int physicsIndex = -1;
    std::uint32_t physicsId = 0;

private:
    // The box last computed, and what it was computed from.
    mutable Aabb box_{};
    mutable Vec3 boxCenter_{}, boxSize_{};
    mutable std::uint32_t boxTransform_ = 0;  // the object's world transform count; 0: none yet
};

}  // namespace eng
