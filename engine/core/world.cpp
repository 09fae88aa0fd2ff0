#include "engine/core/world.h"

#include <algorithm>
#include <cassert>
#include <new>

#include "engine/core/class_info.h"
#include "engine/core/recycled_memory.h"

namespace eng {

World::World(Runtime* runtime) : runtime_(runtime) {
    slots_.reserve(4096);
    updaters_.reserve(1024);
    pendingStart_.reserve(256);
    destroyQueue_.reserve(256);
    freeSlots_.reserve(4096);
    changed_.reserve(1024);
    cloneMap_.reserve(512);
    shells_.reserve(kMaxShells);
    roomyShells_.reserve(kMaxShells);
}

World::~World() {
    // Tear down without running game hooks: the process or test is ending.
    std::vector<GameObject*> all;
    for (Slot& s : slots_)
        if (s.object) all.push_back(s.object);
    for (GameObject* o : all) delete o;
    for (GameObject* o : shells_) delete o;
    for (GameObject* o : roomyShells_) delete o;
}

GameObject* World::allocate(std::string name, bool prototype, std::size_t children) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    std::vector<GameObject*>& fits = children > kFewParts ? roomyShells_ : shells_;
    std::vector<GameObject*>& other = children > kFewParts ? shells_ : roomyShells_;
    std::vector<GameObject*>& from = fits.empty() ? other : fits;
    GameObject* o = nullptr;
    if (!from.empty()) {
        o = from.back();
        from.pop_back();
    } else {
        o = new GameObject(*this);
    }
    o->slot_ = slot;
    o->gen_ = slots_[slot].gen;
    o->name_.assign(name);  // into the kept buffer: a move would throw it away
    o->prototype_ = prototype;
    slots_[slot].object = o;
    if (!prototype) ++liveCount_;
    return o;
}

void World::release(GameObject* o) {
    Slot& s = slots_[o->slot_];
    s.object = nullptr;
    ++s.gen;
    freeSlots_.push_back(o->slot_);
    if (!o->prototype_) --liveCount_;
    keepShell(o);
}

void World::keepShell(GameObject* o) {
    // With AddressSanitizer a deleted object must be freed memory (see recycled_memory.h).
    if (!kReuseMemory || shells_.size() + roomyShells_.size() >= kMaxShells) {
        delete o;
        return;
    }
    // The components go now, as they would with the object; the emptied
    // buffers move out, the object is made afresh and gets them back.
    o->components_.clear();
    o->children_.clear();
    o->name_.clear();
    o->tag_.clear();
    std::vector<std::unique_ptr<Component>> components = std::move(o->components_);
    std::vector<GameObject*> children = std::move(o->children_);
    std::string name = std::move(o->name_);
    std::string tag = std::move(o->tag_);
    o->~GameObject();
    new (o) GameObject(*this);
    o->components_ = std::move(components);
    o->children_ = std::move(children);
    o->name_ = std::move(name);
    o->tag_ = std::move(tag);
    (o->children_.capacity() > kFewParts + 1 ? roomyShells_ : shells_).push_back(o);  // more than roomFor gives a few
}

GameObject* World::create(std::string name, GameObject* parent) {
    GameObject* o = allocate(std::move(name), false);
    o->activeSelf_ = true;
    reparent(*o, parent);
    return o;
}

GameObject* World::createPrototype(std::string name, GameObject* parent) {
    GameObject* o = allocate(std::move(name), true);
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(o);
    } else {
        prototypeRoots_.push_back(o);
    }
    noteTemplate(*o);
    if (parent) noteTemplate(*parent);
    return o;
}

void World::noteTemplate(const GameObject& o) {
    longestName_ = std::max(longestName_, o.name_.size());
    longestTag_ = std::max(longestTag_, o.tag_.size());
    mostParts_ = std::max(mostParts_, o.children_.size());
    mostComponents_ = std::max(mostComponents_, o.components_.size());
}

std::size_t World::roomFor(std::size_t n, std::size_t most) {
    // One more than it has: the game hangs an object under a copy now and
    // then (the rocket's flame under the rider).
    return n > kFewParts ? most + 1 : kFewParts + 1;
}

GameObject* World::cloneTree(const GameObject& src, GameObject* parent, bool prototype) {
    noteTemplate(src);
    GameObject* o = allocate({}, prototype, src.children_.size());
    // Room for the longest name and tag of any template, so a kept shell
    // takes those of whatever it is made into next without going to the heap.
    o->name_.reserve(longestName_);
    o->tag_.reserve(longestTag_);
    o->name_ = src.name_;
    o->tag_ = src.tag_;
    o->activeSelf_ = src.activeSelf_;
    o->survives_ = src.survives_;
    o->localPos_ = src.localPos_;
    o->localEuler_ = src.localEuler_;
    o->localScale_ = src.localScale_;
    o->parent_ = parent;
    if (parent) parent->children_.push_back(o);
    cloneMap_.emplace_back(&src, o);
    // Sized once, with room for a few even when it has none, so that a kept
    // shell serves the next copy whatever it held before (a block's copy is
    // hundreds of objects); one with many gets room for the most any
    // template has (noted above, so never fewer than it has).
    o->components_.reserve(roomFor(src.components_.size(), mostComponents_));
    o->children_.reserve(roomFor(src.children_.size(), mostParts_));
    for (const auto& c : src.components_) {
        std::unique_ptr<Component> copy = c->clone();
        copy->object_ = o;
        o->components_.push_back(std::move(copy));
    }
    for (const GameObject* child : src.children_)
        if (!child->pendingDestroy_) cloneTree(*child, o, prototype);
    if (prototype) noteTemplate(*o);
    return o;
}

namespace {

using CloneIndex = std::vector<std::pair<const GameObject*, GameObject*>>;

// Points references into the copied tree at the copies (`map` sorted by source).
ObjRef remapped(const ObjRef& ref, const CloneIndex& map) {
    const GameObject* target = ref.get();
    if (!target) return ref;
    const auto it = std::lower_bound(map.begin(), map.end(), target,
                                     [](const auto& entry, const GameObject* t) { return entry.first < t; });
    return it != map.end() && it->first == target ? ObjRef(it->second) : ref;
}

// Removes `o` from a list of children or roots; the last one goes without a search.
void unlist(std::vector<GameObject*>& list, GameObject* o) {
    if (!list.empty() && list.back() == o) list.pop_back();
    else list.erase(std::remove(list.begin(), list.end(), o), list.end());
}

void remapFields(Component& c, const CloneIndex& map) {
    for (const FieldInfo& f : c.info().fields) {
        void* p = f.address(c);
        switch (f.kind) {
            case FieldKind::Object: {
                auto& r = *static_cast<ObjRef*>(p);
                r = remapped(r, map);
                break;
            }
            case FieldKind::ComponentOnObject: {
                // CompRef<T> is laid out as one ObjRef.
                auto& r = *static_cast<ObjRef*>(p);
                r = remapped(r, map);
                break;
            }
            case FieldKind::ObjectList:
                for (ObjRef& r : *static_cast<std::vector<ObjRef>*>(p)) r = remapped(r, map);
                break;
            default:
                break;
        }
    }
}

}  // namespace

void World::remapClonedFields() {
    // Most copied components (shapes, volumes) refer to no other object.
    cloneIndex_.clear();
    for (auto& [from, to] : cloneMap_)
        for (auto& c : to->components_)
            if (c->classInfo().hasObjectFields) {
                if (cloneIndex_.empty()) {
                    cloneIndex_.assign(cloneMap_.begin(), cloneMap_.end());
                    std::sort(cloneIndex_.begin(), cloneIndex_.end());
                }
                remapFields(*c, cloneIndex_);
            }
}

GameObject* World::instantiate(const GameObject& source, GameObject* parent) {
    const GameObject* one[] = {&source};
    GameObject* copy = nullptr;
    place(one, parent, &copy);
    return copy;
}

std::vector<GameObject*> World::instantiateAll(std::span<const GameObject* const> sources, GameObject* parent) {
    std::vector<GameObject*> copies(sources.size());
    place(sources, parent, copies.data());
    return copies;
}

void World::place(std::span<const GameObject* const> sources, GameObject* parent, GameObject** copies) {
    cloneMap_.clear();
    for (std::size_t i = 0; i < sources.size(); ++i) copies[i] = cloneTree(*sources[i], nullptr, false);
    remapClonedFields();
    // Attach every tree first, then bring them alive together, so hooks find
    // the other trees in place.
    for (auto& [from, to] : cloneMap_) {
        to->inWorld_ = true;
        for (auto& c : to->components_)
            if (c->info().hasUpdate) addUpdater(*c);
    }
    for (std::size_t i = 0; i < sources.size(); ++i) {
        copies[i]->parent_ = parent;
        copies[i]->moved();
        if (parent) parent->children_.push_back(copies[i]);
        else roots_.push_back(copies[i]);
    }
    const std::size_t from = changed_.size();
    for (std::size_t i = 0; i < sources.size(); ++i) refreshActive(*copies[i]);
    runActivationHooks(from);
}

GameObject* World::copyPrototype(const GameObject& source, GameObject* parent) {
    cloneMap_.clear();
    GameObject* copy = cloneTree(source, parent, true);
    remapClonedFields();
    if (!parent) prototypeRoots_.push_back(copy);
    return copy;
}

void World::reparent(GameObject& o, GameObject* parent) {
    if (o.prototype_) return;
    // Detach.
    if (o.parent_) {
        auto& siblings = o.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &o), siblings.end());
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), &o), roots_.end());
    }
    o.parent_ = parent;
    o.moved();
    if (parent)
        parent->children_.push_back(&o);
    else
        roots_.push_back(&o);
    if (!o.inWorld_) {
        o.inWorld_ = true;
        for (auto& c : o.components_)
            if (c->info().hasUpdate) addUpdater(*c);
    }
    activate(o);
}

void World::activate(GameObject& o) {
    const std::size_t from = changed_.size();
    refreshActive(o);
    runActivationHooks(from);
}

void World::refreshActive(GameObject& o) {
    const bool parentActive = o.parent_ ? o.parent_->activeInHierarchy_ : true;
    const bool now = o.activeSelf_ && parentActive && o.inWorld_ && !o.prototype_;
    if (now != o.activeInHierarchy_) {
        o.activeInHierarchy_ = now;
        changed_.push_back(&o);
    }
    for (GameObject* c : o.children_) refreshActive(*c);
}

void World::runActivationHooks(std::size_t from) {
    // Flags are set for the whole subtree first, so hooks see their children alive.
    // A hook may switch more objects: those go on the end of changed_ and are
    // done and taken off before it returns, so the entries up to `to` stay put
    // (read by index, the buffer may move).
    const std::size_t to = changed_.size();
    for (std::size_t k = from; k < to; ++k) {
        GameObject* o = changed_[k];
        ObjRef alive(o);
        if (o->activeInHierarchy_) {
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                if (!c.awoken_) {
                    c.awoken_ = true;
                    c.awake();
                    if (!alive || !o->activeInHierarchy_) break;
                }
            }
            for (std::size_t i = 0; i < o->components_.size() && alive && o->activeInHierarchy_; ++i) {
                Component& c = *o->components_[i];
                if (c.enabled_) {
                    c.onEnable();
                    queueStart(c);
                }
            }
        } else {
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                if (c.enabled_ && c.awoken_) c.onDisable();
            }
            if (onObjectDeactivated) onObjectDeactivated(*o);
        }
    }
    changed_.resize(from);
}

void World::onActiveChanged(GameObject& o) {
    if (o.prototype_ || !o.inWorld_) return;
    activate(o);
}

void World::onComponentEnabledChanged(Component& c) {
    GameObject& o = *c.object_;
    if (!o.activeInHierarchy_ || !c.awoken_) return;
    if (c.enabled_) {
        c.onEnable();
        queueStart(c);
    } else {
        c.onDisable();
    }
}

void World::attachComponent(GameObject& o, Component& c) {
    if (o.prototype_) noteTemplate(o);
    if (o.prototype_ || !o.inWorld_) return;
    if (c.info().hasUpdate) addUpdater(c);
    if (o.activeInHierarchy_) {
        c.awoken_ = true;
        c.awake();
        if (c.enabled_) {
            c.onEnable();
            queueStart(c);
        }
    }
}

void World::queueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    c.startIndex_ = static_cast<int>(pendingStart_.size());
    pendingStart_.push_back(&c);
}

void World::addUpdater(Component& c) {
    if (c.updateIndex_ >= 0) return;
    c.updateIndex_ = static_cast<int>(updaters_.size());
    updaters_.push_back(&c);
}

void World::removeUpdater(Component& c) {
    if (c.updateIndex_ < 0) return;
    updaters_[static_cast<std::size_t>(c.updateIndex_)] = nullptr;
    c.updateIndex_ = -1;
    updatersHaveHoles_ = true;
}

void World::runStarts() {
    // Components queued while starting wait for the next frame.
    const std::size_t n = pendingStart_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = pendingStart_[i];
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->enabled_ || !c->object_->activeInHierarchy_) continue;
        c->started_ = true;
        c->start();
    }
    pendingStart_.erase(pendingStart_.begin(), pendingStart_.begin() + static_cast<std::ptrdiff_t>(n));
    for (std::size_t i = 0; i < pendingStart_.size(); ++i)
        if (Component* c = pendingStart_[i]) c->startIndex_ = static_cast<int>(i);
}

void World::runUpdates() {
    // Objects made during this loop wait for the next frame.
    const std::size_t n = updaters_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updaters_[i];
        if (!c || !c->started_ || !c->enabled_ || !c->object_->activeInHierarchy_) continue;
        c->update();
    }
    if (updatersHaveHoles_) {
        std::size_t w = 0;
        for (std::size_t r = 0; r < updaters_.size(); ++r) {
            Component* c = updaters_[r];
            if (!c) continue;
            c->updateIndex_ = static_cast<int>(w);
            updaters_[w++] = c;
        }
        updaters_.resize(w);
        updatersHaveHoles_ = false;
    }
}

void World::destroy(GameObject* o) {
    if (!o || o->pendingDestroy_) return;
    if (o->prototype_) return;  // templates live as long as their resource
    o->pendingDestroy_ = true;
    destroyQueue_.push_back(o);
}

void World::destroyNow(GameObject* o) {
    // Children go first, so a parent's onDestroy still finds nothing dangling.
    while (!o->children_.empty()) destroyNow(o->children_.back());
    if (o->activeInHierarchy_) {
        for (auto& c : o->components_)
            if (c->enabled_ && c->awoken_) c->onDisable();
        o->activeInHierarchy_ = false;
        if (onObjectDeactivated) onObjectDeactivated(*o);
    }
    for (auto& c : o->components_) {
        if (c->awoken_) c->onDestroy();
        removeUpdater(*c);
        if (c->startQueued_) pendingStart_[static_cast<std::size_t>(c->startIndex_)] = nullptr;
        if (onComponentDestroyed) onComponentDestroyed(*c);
    }
    // Children go from the back, so their parent's list shrinks without a search.
    unlist(o->parent_ ? o->parent_->children_ : roots_, o);
    if (o->pendingDestroy_)
        for (GameObject*& q : destroyQueue_)
            if (q == o) q = nullptr;
    release(o);
}

void World::flushDestroyed() {
    // onDestroy hooks may delete more objects; those go in the same flush.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i)
        if (GameObject* o = destroyQueue_[i]) destroyNow(o);
    destroyQueue_.clear();
}

void World::destroySceneObjects() {
    std::vector<GameObject*> doomed;
    for (GameObject* r : roots_)
        if (!r->survives_) doomed.push_back(r);
    for (GameObject* r : doomed) {
        r->pendingDestroy_ = true;
        destroyQueue_.push_back(r);
    }
    flushDestroyed();
}

GameObject* World::findRoot(std::string_view name) const {
    // An object deleted this frame is still found, after any live namesake.
    GameObject* doomed = nullptr;
    for (GameObject* r : roots_) {
        if (r->name_ != name) continue;
        if (!r->pendingDestroy_) return r;
        if (!doomed) doomed = r;
    }
    return doomed;
}

GameObject* World::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    GameObject* r = findRoot(path.substr(0, slash));
    if (!r || slash == std::string_view::npos) return r;
    return r->find(path.substr(slash + 1));
}

GameObject* World::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (!found && o.activeInHierarchy_ && o.tag_ == tag) found = &o;
    });
    return found;
}

void World::forEachObject(const std::function<void(GameObject&)>& fn) const {
    std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        fn(*o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
}

std::vector<GameObject*> World::findBySuffix(std::string_view suffix) const {
    std::vector<GameObject*> out;
    forEachObject([&](GameObject& o) {
        if (o.pendingDestroy_) return;
        const std::string p = o.path();
        if (p == suffix || (p.size() > suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0 &&
                            p[p.size() - suffix.size() - 1] == '/'))
            out.push_back(&o);
    });
    return out;
}

}  // namespace eng
