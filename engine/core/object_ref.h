#pragma once
// Handles to objects that may be deleted: a slot and a generation. A handle to
// a deleted object reads as null instead of dangling.
#include <cstddef>
#include <cstdint>

namespace eng {

class GameObject;
class World;

class ObjRef {
public:
    ObjRef() = default;
    ObjRef(std::nullptr_t) {}
    ObjRef(const GameObject* object);  // NOLINT: a live object converts to its handle

    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isNull() const { return world_ == nullptr; }

    friend bool operator==(const ObjRef& a, const ObjRef& b) {
        return a.world_ == b.world_ && a.slot_ == b.slot_ && a.gen_ == b.gen_;
    }

private:
    friend class GameObject;
    ObjRef(World* world, std::uint32_t slot, std::uint32_t gen) : world_(world), slot_(slot), gen_(gen) {}

    World* world_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t gen_ = 0;
};

// A handle to an object together with the component of type T it must carry.
template <class T>
class CompRef {
public:
    using Target = T;
    CompRef() = default;
    CompRef(ObjRef o) : obj_(o) {}  // NOLINT
    T* get() const;
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    const ObjRef& object() const { return obj_; }
    ObjRef& object() { return obj_; }

private:
    ObjRef obj_;
};

}  // namespace eng
