/*
 * Implements the object tree: lookup by name or path, moves between parents, and transforms
 * computed on demand. Setters only mark a subtree stale, and worldMatrix() later recomputes
 * through the parents. Changes to activity, parentage and components are passed on to the World.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/world.h"

namespace eng {

GameObject::~GameObject() = default;

Runtime& GameObject::rt() const { return world_->rt(); }

void GameObject::setName(std::string name) {
    name_ = std::move(name);
    if (prototype_) world_->noteTemplate(*this);
}

void GameObject::setTag(std::string tag) {
    tag_ = std::move(tag);
    if (prototype_) world_->noteTemplate(*this);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Only the object's own flag changes here; activeInHierarchy_ is left to the world.
    activeSelf_ = active;
    world_->onActiveChanged(*this);
}

GameObject* GameObject::ancestor(int levels) const {
    const GameObject* o = this;
    // Zero levels gives this object itself, and running past the top gives null.
    for (int i = 0; i < levels && o; ++i) o = o->parent_;
    return const_cast<GameObject*>(o);
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

GameObject* GameObject::child(std::string_view name) const {
    // An object deleted this frame is still found, after any live namesake.
    GameObject* doomed = nullptr;
    for (GameObject* c : children_) {
        if (c->name_ != name) continue;
        if (!c->pendingDestroy_) return c;
        if (!doomed) doomed = c;
    }
    return doomed;
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* o = this;
    while (!path.empty() && o) {
        const std::size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        o = o->child(head);
        // For "a/b" the first pass looks up "a" and leaves "b". An empty path returns this object
        // itself.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(o);
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (keepWorld) {
        const Affine world = worldMatrix();
        const Affine parentWorld = parent ? parent->worldMatrix() : Affine{};
        // Solves parentWorld * local = world. With a plain parent at x 10 and this object at x 12,
        // local x becomes 2.
        const Affine local = parentWorld.inverse() * world;
        localPos_ = local.t;  // rotation and scale are kept as they are
        moved();
    }
    world_->reparent(*this, parent);
}

std::string GameObject::path() const {
    if (!parent_) return name_;
    return parent_->path() + "/" + name_;
}

Affine GameObject::localMatrix() const {
    if (linearStale_) {
        linear_ = Affine::trs({}, localEuler_, localScale_);
        linearStale_ = false;
    }
    Affine m = linear_;
    m.t = localPos_;
    return m;
}

const Affine& GameObject::worldMatrix() const {
    if (worldStale_) {
        // The parent is brought up to date first, so computing this object never leaves a stale
        // ancestor above it. markSubtreeMoved() relies on that when it skips stale children.
        worldCache_ = parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
        worldStale_ = false;
        if (++worldCount_ == 0) worldCount_ = 1;  // 0 stays "never computed"
    }
    return worldCache_;
}

void GameObject::markSubtreeMoved() {
    worldStale_ = true;
    for (GameObject* c : children_)
        if (!c->worldStale_) c->markSubtreeMoved();
}

void GameObject::setWorldPosition(Vec3 p) {
    // With a parent at x 10 and scale 2, a world x of 14 becomes local x 2.
    localPos_ = parent_ ? parent_->worldMatrix().inverse().point(p) : p;
    moved();
}

Component* GameObject::addComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Owner and list entry are set before the world is told, so it sees the component in place.
    raw->object_ = this;
    components_.push_back(std::move(c));
    world_->attachComponent(*this, *raw);
    return raw;
}

}  // namespace eng
