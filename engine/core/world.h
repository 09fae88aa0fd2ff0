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

    // Handle slots.
    GameObject* resolve(std::uint32_t slot, std::uint32_t gen) const;

    // Hooks other subsystems use to learn about components leaving the world
    // (volumes, animators, routines).
    std::function<void(GameObject&)> onObjectDeactivated;
    std::function<void(Component&)> onComponentDestroyed;

private:
    GameObject* allocate(std::string name, bool prototype);
    void release(GameObject* object);
    void refreshActive(GameObject& object, std::vector<GameObject*>& changed);
    void runActivationHooks(const std::vector<GameObject*>& changed);
    void queueStart(Component& c);
    void addUpdater(Component& c);
    void removeUpdater(Component& c);
    void destroyNow(GameObject* object);
    GameObject* cloneTree(const GameObject& source, GameObject* parent, bool prototype,
                          std::vector<std::pair<const GameObject*, GameObject*>>& map);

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
};

}  // namespace eng
