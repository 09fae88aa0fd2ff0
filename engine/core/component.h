#pragma once
// A component is a piece of behaviour on an object. The world calls its hooks:
//   awake      once, when its object first becomes alive (active in the world)
//   onEnable   each time it becomes enabled on an active object (after awake)
//   start      once, before its first frame step, if enabled and active
//   update     every frame while enabled and active
//   onTrigger* when a volume on its object starts, keeps or stops touching another
//   onDisable  when it is disabled or its object becomes inactive
//   onDestroy  when it is deleted with its object
#include <memory>

namespace eng {

class GameObject;
class Runtime;
class Volume;
struct ClassInfo;

class Component {
public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    GameObject& object() const { return *object_; }
    Runtime& rt() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual const ClassInfo& info() const = 0;
    // The same, looked up once: named messages read it for every component of a target.
    const ClassInfo& classInfo() const {
        if (!classInfo_) classInfo_ = &info();
        return *classInfo_;
    }
    virtual std::unique_ptr<Component> clone() const = 0;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onTriggerEnter(Volume& /*other*/) {}
    virtual void onTriggerStay(Volume& /*other*/) {}
    virtual void onTriggerExit(Volume& /*other*/) {}
    virtual void onDestroy() {}

protected:
    Component() = default;
    // A copy (made when a template is copied) keeps the fields and the enabled
    // flag but belongs to no object yet and has run no hook.
    Component(const Component& other) : enabled_(other.enabled_) {}

private:
    friend class World;
    friend class GameObject;
    GameObject* object_ = nullptr;
    mutable const ClassInfo* classInfo_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    int updateIndex_ = -1;
    int startIndex_ = -1;  // where it waits in the world's start queue while startQueued_
};

}  // namespace eng
