#pragma once
// An object of the scene: a name, a tag, an active flag, a parent and ordered
// children, a local transform (position, Euler degrees, scale) and components.
// Objects are made, copied and deleted only through the World.
//
// The world transform is kept once computed: moving, turning or rescaling an
// object (or giving it another parent) marks it and everything below it, and
// the next look computes it again from the parent's. An unmoved object's
// world transform is a lookup. The rotation and scale part of the local
// transform is kept the same way, so a moving object costs no sines.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace eng {

class World;
class Runtime;

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool hasTag(std::string_view t) const { return tag_ == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    GameObject* grandparent() const { return parent_ ? parent_->parent_ : nullptr; }
    GameObject* ancestor(int levels) const;
    GameObject* root();  // topmost ancestor (itself when it has no parent)
    const std::vector<GameObject*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::string_view name) const;  // direct child, inactive ones included
    GameObject* find(std::string_view path) const;   // "a/b/c" below this object
    // Moves this object under another (nullptr: to the top level). With
    // keepWorld the world transform is kept, otherwise the local one.
    void setParent(GameObject* parent, bool keepWorld = false);
    std::string path() const;  // names from the top level, joined by "/"

    Vec3 localPosition() const { return localPos_; }
    Vec3 localEuler() const { return localEuler_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) {
        localPos_ = p;
        moved();
    }
    void setLocalEuler(Vec3 e) {
        localEuler_ = e;
        linearStale_ = true;
        moved();
    }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        linearStale_ = true;
        moved();
    }
    Affine localMatrix() const;
    const Affine& worldMatrix() const;
    // How many times the world transform has been computed (after a
    // worldMatrix() call, the count of the one it returned): what is
    // derived from the transform is kept until the count moves on.
    std::uint32_t worldTransformCount() const { return worldCount_; }
    Vec3 worldPosition() const { return worldMatrix().t; }
    void setWorldPosition(Vec3 p);
    // Direction of a local axis in the world, as rays use it.
    Vec3 worldDirection(Vec3 localDir) const { return worldMatrix().vector(localDir); }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The first component that is a T. A final class is found by its class
    // record alone, which is what makes the hot paths' lookups cheap.
    template <class T>
    T* get() const {
        if constexpr (std::is_final_v<T>) {
            const ClassInfo* info = &T::classRecord();
            for (const auto& c : components_)
                if (&c->classInfo() == info) return static_cast<T*>(c.get());
        } else {
            for (const auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* getInChildren() const;  // this object first, then its subtree in order
    Component* addComponent(std::unique_ptr<Component> c);
    template <class T>
    T* add() {
        return static_cast<T*>(addComponent(std::unique_ptr<Component>(new T())));
    }

    // Only scene objects die with a scene load; these survive it.
    void setSurvivesSceneLoad(bool survives) { survives_ = survives; }
    bool survivesSceneLoad() const { return survives_; }
    bool isPrototype() const { return prototype_; }
    bool pendingDestroy() const { return pendingDestroy_; }

    World& world() const { return *world_; }
    Runtime& rt() const;
    ObjRef ref() const { return ObjRef(world_, slot_, gen_); }

private:
    friend class World;
    friend class ObjRef;
    explicit GameObject(World& world) : world_(&world) {}
    // This object's world transform (and so its subtree's) is to be computed again.
    void moved() {
        if (!worldStale_) markSubtreeMoved();
    }
    void markSubtreeMoved();

    World* world_;
    std::uint32_t slot_ = 0;
    std::uint32_t gen_ = 0;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool prototype_ = false;
    bool survives_ = false;
    bool pendingDestroy_ = false;
    bool inWorld_ = false;  // attached to the live scene (not a template, not yet placed)
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec3 localPos_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    // Kept transforms. A stale object's subtree is stale too, so marking stops
    // at one that already is.
    mutable Affine linear_;  // rotation and scale of the local transform
    mutable Affine worldCache_;
    mutable std::uint32_t worldCount_ = 0;
    mutable bool linearStale_ = true;
    mutable bool worldStale_ = true;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::getInChildren() const {
    if (T* t = get<T>()) return t;
    for (GameObject* c : children_)
        if (T* t = c->getInChildren<T>()) return t;
    return nullptr;
}

template <class T>
T* CompRef<T>::get() const {
    GameObject* o = obj_.get();
    return o ? o->get<T>() : nullptr;
}

}  // namespace eng
