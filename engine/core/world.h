#pragma once
// The World owns every object: the live scene, the templates (prototypes) that
// resources and scenes are copied from, and the handle slots behind ObjRef.
// It runs the object lifecycle (awake, enable, start, frame step, disable,
// destroy) and defers deletions to the end of the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace eng {

class Runtime;

class World {
public:
    explicit World(Runtime* runtime = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Runtime& rt() const { return *runtime_; }

    // A new, active object at the top level of the live scene (or under parent).
    GameObject* create(std::string name, GameObject* parent = nullptr);
    // A new template object: never alive, never updated, only copied from.
    GameObject* createPrototype(std::string name, GameObject* parent = nullptr);
    // A copy of source and its subtree, placed under parent (nullptr: top
    // level). References between objects inside the copied tree point to the
    // copies. The copy comes alive at once if it is active.
    GameObject* instantiate(const GameObject& source, GameObject* parent = nullptr);
    // Several trees copied as one: references between them point to the copies.
    std::vector<GameObject*> instantiateAll(std::span<const GameObject* const> sources, GameObject* parent = nullptr);
    // A template copy of a template tree (scene data that uses another template).
    GameObject* copyPrototype(const GameObject& source, GameObject* parent);

    // Deletion happens at the end of the frame; until then the object is found as usual.
    void destroy(GameObject* object);
    // Deletes all scene objects except those that survive scene loads, now.
    void destroySceneObjects();

    const std::vector<GameObject*>& roots() const { return roots_; }
    GameObject* findRoot(std::string_view name) const;
    GameObject* find(std::string_view path) const;  // first segment names a top-level object
    GameObject* findWithTag(std::string_view tag) const;  // first active one
    // Every live object whose path ends with the given path ("items/bg/free").
    std::vector<GameObject*> findBySuffix(std::string_view pathSuffix) const;
    void forEachObject(const std::function<void(GameObject&)>& fn) const;  // live scene, depth first

    // The frame phases the Runtime calls in order.
    void runStarts();
    void runUpdates();
    void flushDestroyed();

    std::size_t liveObjectCount() const { return liveCount_; }

    // Used by GameObject and Component.
    void onActiveChanged(GameObject& object);
    void onComponentEnabledChanged(Component& c);
    void attachComponent(GameObject& object, Component& c);
    void reparent(GameObject& object, GameObject* parent);
    // Notes the longest name and the most children and components a template
    // has, the room every copy is made with (named or grown after it was
    // made, too).
    void noteTemplate(const GameObject& object);

    // Handle slots.
    GameObject* resolve(std::uint32_t slot, std::uint32_t gen) const {
        if (slot >= slots_.size()) return nullptr;
        const Slot& s = slots_[slot];
        return s.gen == gen ? s.object : nullptr;
    }

    // Hooks other subsystems use to learn about components leaving the world
    // (volumes, animators, routines).
    std::function<void(GameObject&)> onObjectDeactivated;
    std::function<void(Component&)> onComponentDestroyed;

private:
    using CloneMap = std::vector<std::pair<const GameObject*, GameObject*>>;

    // children: how many children the new object will have, to pick a kept shell that fits.
    GameObject* allocate(std::string name, bool prototype, std::size_t children = 0);
    void release(GameObject* object);
    void keepShell(GameObject* object);
    // Notes in changed_ every object below (and with) this one whose active
    // state in the hierarchy flips.
    void refreshActive(GameObject& object);
    // Runs the hooks of changed_[from..] and drops those entries again.
    void runActivationHooks(std::size_t from);
    void activate(GameObject& object);  // refreshActive + runActivationHooks
    void queueStart(Component& c);
    void addUpdater(Component& c);
    void removeUpdater(Component& c);
    void destroyNow(GameObject* object);
    // Copies sources into copies[0..n) under parent and brings them alive.
    void place(std::span<const GameObject* const> sources, GameObject* parent, GameObject** copies);
    GameObject* cloneTree(const GameObject& source, GameObject* parent, bool prototype);
    void remapClonedFields();

    struct Slot {
        GameObject* object = nullptr;
        std::uint32_t gen = 1;
    };

    Runtime* runtime_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> prototypeRoots_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> updaters_;
    bool updatersHaveHoles_ = false;
    std::vector<GameObject*> destroyQueue_;
    std::size_t liveCount_ = 0;
    // Scratch kept between calls, so switching objects on and off and copying
    // templates reuse their buffers instead of allocating every time.
    // changed_ works as a stack: a hook that switches other objects appends
    // past the entries still being run and takes its own off again.
    std::vector<GameObject*> changed_;
    // Source -> copy of the tree being copied; filled and used up before any
    // hook runs, so a hook that copies again may reuse it.
    CloneMap cloneMap_;
    CloneMap cloneIndex_;  // cloneMap_ sorted by source, when a copy has references to point
    // Deleted objects, emptied but with their buffers (component and child
    // lists, name, tag) kept: the next copies are made in them. Those with
    // room for many children (a block's root) are kept apart for the next
    // object with many. Not in sanitizer builds, where a deleted object must
    // be freed memory.
    std::vector<GameObject*> shells_;
    std::vector<GameObject*> roomyShells_;
    // The longest name or tag and the most children and components of any
    // template: a copy is made with room for them, so every kept shell fits
    // the next copy.
    std::size_t longestName_ = 0;
    std::size_t longestTag_ = 0;
    std::size_t mostParts_ = 0;
    std::size_t mostComponents_ = 0;
    // The room a copy's list of n children or components is made with.
    static std::size_t roomFor(std::size_t n, std::size_t most);
    static constexpr std::size_t kMaxShells = 8192;  // the run scene is some 3,600 objects
    static constexpr std::size_t kFewParts = 4;  // children or components: most objects have no more
};

}  // namespace eng
