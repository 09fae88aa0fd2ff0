#pragma once
// Trigger volumes and rays. Each physics step compares the touching pairs with
// the previous step's and hands out enter, stay and exit events afterwards, so
// no callback runs while the pair list is being built. The course runs along
// +x: volumes are swept in order of their lowest x.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/object_ref.h"
#include "engine/physics/volume.h"

namespace eng {

struct RayHit {
    Volume* volume = nullptr;
    GameObject* object = nullptr;
    float distance = 0;
    Vec3 point{};
};

class PhysicsWorld {
public:
    PhysicsWorld() {
        volumes_.reserve(1024);
        boxes_.reserve(1024);
        order_.reserve(1024);
        pairs_.reserve(256);
        current_.reserve(256);
        events_.reserve(256);
    }

    void add(Volume& v);
    void remove(Volume& v);

    void step();

    // The nearest enabled volume the ray enters within maxLength (a volume the
    // ray starts inside is not hit).
    std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxLength) const;

    std::size_t volumeCount() const;

private:
    struct Pair {
        std::uint64_t key;  // the two volume ids, lower first
        ObjRef a, b;
        friend bool operator<(const Pair& x, const Pair& y) { return x.key < y.key; }
    };
    enum class EventKind : std::uint8_t { Enter, Stay, Exit };
    struct Event {
        EventKind kind;
        ObjRef a, b;
        std::uint32_t volA, volB;
    };

    static Volume* volumeOf(const ObjRef& o, std::uint32_t id);
    void deliver(const Event& e);

    std::vector<Volume*> volumes_;
    std::vector<std::uint32_t> ids_;
    std::vector<Aabb> boxes_;
    std::vector<std::uint32_t> order_;  // volumes by box.min.x, kept from step to step
    bool orderStale_ = true;            // volumes came or went since the last step
    std::vector<Pair> pairs_;    // touching at the last step, sorted by key
    std::vector<Pair> current_;  // touching now
    std::vector<Event> events_;
    std::uint32_t nextId_ = 1;
};

}  // namespace eng
