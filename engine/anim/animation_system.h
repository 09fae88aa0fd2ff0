#pragma once
// Keeps the animators that are running and the controllers loaded from data
// (data/anims/<path>.anim, read at boot; the format is in docs/animation.md).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object_ref.h"
#include "engine/data/document.h"

namespace eng {

class Animator;
struct AnimatorController;

class AnimationSystem {
public:
    AnimationSystem();
    ~AnimationSystem();

    // Loads every controller file below the folder (data/anims); false with
    // the first error.
    bool loadLibrary(const std::string& folder, DataError& err);
    const AnimatorController* controller(const std::string& path) const;

    // Animators join when enabled on an active object and leave when switched
    // off or deleted; they advance in the order they joined.
    void add(Animator& a);
    void remove(Animator& a);
    void step(float dt);  // the animation phase of a frame
    std::size_t runningCount() const;

    // The lists a deleted animator bound its targets in, kept for the next one
    // to bind, with room for any loaded controller: blocks bring and take
    // animators all through a run, and a kept list keeps that off the heap.
    void keepLists(std::vector<ObjRef>& targets, std::vector<float>& entryValues);
    void reuseLists(std::vector<ObjRef>& targets, std::vector<float>& entryValues);

private:
    struct Lists {
        std::vector<ObjRef> targets;
        std::vector<float> entryValues;
    };
    static constexpr std::size_t kKeptLists = 1024;
    std::vector<Lists> kept_;
    // The most targets and entry slots of any loaded controller: the room lists are given.
    std::size_t mostTargets_ = 0;
    std::size_t mostEntrySlots_ = 0;
    std::map<std::string, std::unique_ptr<AnimatorController>> controllers_;
    std::vector<Animator*> running_;  // null where one left during a step; closed up after it
    bool holes_ = false;
};

}  // namespace eng
