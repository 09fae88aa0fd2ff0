/*
 * Loads animator controllers from a folder, lends out const pointers to them, and advances the
 * running animators once per step. Loading also records the largest target and entry slot counts,
 * which size the binding lists passed on from deleted animators to new ones. An animator's system_
 * and runIndex_ mirror its place in running_: add appends it, remove leaves a null hole there, and
 * step closes the holes after its walk.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>
#include <filesystem>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/controller_loader.h"

namespace eng {
namespace fs = std::filesystem;

AnimationSystem::AnimationSystem() {
    running_.reserve(256);
    kept_.reserve(kKeptLists);
}

// Clearing keeps the capacity, which is all the next animator needs. A pair that never allocated,
// or one that finds the pool full, stays with its caller.
void AnimationSystem::keepLists(std::vector<ObjRef>& targets, std::vector<float>& entryValues) {
    if (kept_.size() >= kKeptLists || (targets.capacity() == 0 && entryValues.capacity() == 0)) return;
    targets.clear();
    entryValues.clear();
    kept_.push_back({std::move(targets), std::move(entryValues)});
}

void AnimationSystem::reuseLists(std::vector<ObjRef>& targets, std::vector<float>& entryValues) {
    if (!kept_.empty()) {
        targets = std::move(kept_.back().targets);
        entryValues = std::move(kept_.back().entryValues);
        kept_.pop_back();
    }
    // Room for the largest controller, so the lists serve whichever one
    // their next animator binds.
    targets.reserve(mostTargets_);
    entryValues.reserve(mostEntrySlots_);
}

// An animator's destructor calls remove through system_, so animators that outlive the system must
// lose that pointer here.
AnimationSystem::~AnimationSystem() {
    for (Animator* a : running_) {
        if (!a) continue;
        a->system_ = nullptr;
        a->runIndex_ = -1;
    }
}

bool AnimationSystem::loadLibrary(const std::string& folder, DataError& err) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return true;  // a game without animations
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".anim") files.push_back(it->path());
    if (ec) {
        err = {folder, 0, "cannot be listed: " + ec.message()};
        return false;
    }
    // Directory iteration order is unspecified; sorting makes the first error reported the same on
    // each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // The key is the path below the folder without its extension: rider/scooter.anim becomes
        // "rider/scooter".
        const std::string path = fs::relative(file, folder).replace_extension().generic_string();
        // Animators point into loaded controllers, so a second load keeps the first.
        if (controllers_.count(path)) continue;
        std::vector<DataNode> items;
        if (!loadDocument(file.string(), items, err)) return false;
        auto c = std::make_unique<AnimatorController>();
        c->file = file.string();
        if (!loadController(items, path, *c, err)) return false;
        mostTargets_ = std::max(mostTargets_, c->targets.size());
        // A negative count would turn into a huge size in the cast, so it is raised to 0 first.
        mostEntrySlots_ = std::max(mostEntrySlots_, static_cast<std::size_t>(std::max(c->entrySlots, 0)));
        controllers_.emplace(path, std::move(c));
    }
    return true;
}

const AnimatorController* AnimationSystem::controller(const std::string& path) const {
    auto it = controllers_.find(path);
    return it == controllers_.end() ? nullptr : it->second.get();
}

// An animator that has already joined keeps its place in the order.
void AnimationSystem::add(Animator& a) {
    if (a.system_) return;
    a.system_ = this;
    a.runIndex_ = static_cast<int>(running_.size());
    running_.push_back(&a);
}

void AnimationSystem::remove(Animator& a) {
    if (a.system_ != this) return;
    // Only a hole now: a step may be walking the list.
    running_[static_cast<std::size_t>(a.runIndex_)] = nullptr;
    a.system_ = nullptr;
    a.runIndex_ = -1;
    holes_ = true;
}

void AnimationSystem::step(float dt) {
    // Animators that join during the step wait for the next frame.
    const std::size_t n = running_.size();
    // Walks by index because advance can run handlers that add animators, and a growing vector
    // would invalidate iterators. One removed before its turn reads as null and is skipped.
    for (std::size_t i = 0; i < n; ++i)
        if (Animator* a = running_[i]) a->advance(dt);
    if (!holes_) return;
    // Closes the holes in place and keeps the order: [A, null, C] becomes [A, C], with C's
    // runIndex_ going from 2 to 1. Without the new index, a later remove would clear the wrong
    // slot.
    std::size_t w = 0;
    for (Animator* a : running_) {
        if (!a) continue;
        a->runIndex_ = static_cast<int>(w);
        running_[w++] = a;
    }
    running_.resize(w);
    holes_ = false;
}

std::size_t AnimationSystem::runningCount() const {
    return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), [](Animator* a) { return a; }));
}

}  // namespace eng
