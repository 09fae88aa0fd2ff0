/*
 * Runs coroutines that pause for game time, real time or a frame. Each co_await stores its
 * condition in the promise; start runs a routine to its first wait and takes over its handle, and
 * resume continues, once per call, those whose condition is met. Stopping empties an entry's
 * handle but leaves the entry in the list, so the list can be walked meanwhile; resume removes the
 * empty ones at its end.
 */
#include "engine/time/routines.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"

namespace eng {

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    wait = Wait::Game;
    until = clock->time() + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
    wait = Wait::Real;
    until = clock->realTime() + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitFrame) {
    wait = Wait::Frame;
    // ready asks for a later frame than this one, so the wait lasts until at least the next
    // beginFrame.
    frame = clock->frame();
    return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

Routines::~Routines() {
    for (Entry& e : active_)
        if (e.h) e.h.destroy();
}

std::uint64_t Routines::start(Component& owner, Routine routine) {
    auto h = routine.h_;
    // Ownership moves to this function, otherwise the parameter's destructor would destroy the
    // frame a second time.
    routine.h_ = {};
    if (!h) return 0;
    // Set before the first resume, because await_transform reads the clock as soon as the routine
    // waits.
    h.promise().clock = &clock_;
    h.resume();
    if (h.done()) {
        h.destroy();
        // Ids begin at 1, so 0 tells the caller that nothing is left to stop.
        return 0;
    }
    const std::uint64_t id = nextId_++;
    active_.push_back({id, &owner, h});
    return id;
}

bool Routines::ready(const Routine::promise_type& p) const {
    // Frames are 1/60 s; a wait of whole frames must not miss by a rounding step.
    constexpr double kSlack = 1e-7;
    switch (p.wait) {
        case Routine::promise_type::Wait::Game: return clock_.time() >= p.until - kSlack;
        case Routine::promise_type::Wait::Real: return clock_.realTime() >= p.until - kSlack;
        case Routine::promise_type::Wait::Frame: return clock_.frame() > p.frame;
        case Routine::promise_type::Wait::None: return true;
    }
    return true;
}

// Safe to call again on an ended entry, which it ignores. It never erases, since its callers are
// looping over the list.
void Routines::finish(Entry& e) {
    if (!e.h) return;
    if (e.h == running_) {
        // A routine that ends itself: its frame is on the stack, destroy it after it suspends.
        runningStopped_ = true;
    } else {
        e.h.destroy();
    }
    e.h = {};
}

void Routines::stop(std::uint64_t id) {
    for (Entry& e : active_)
        if (e.id == id) finish(e);
}

void Routines::stopAll(const Component& owner) {
    for (Entry& e : active_)
        if (e.owner == &owner) finish(e);
}

void Routines::stopAllOn(const GameObject& object) {
    // The handle is tested first so that the owner of an ended entry is not followed.
    for (Entry& e : active_)
        if (e.h && &e.owner->object() == &object) finish(e);
}

void Routines::resume() {
    const std::size_t n = active_.size();  // routines started now wait for the next frame
    for (std::size_t i = 0; i < n; ++i) {
        // A copy of the handle, because the routine may stop itself and so empty its entry, or
        // start others and move the list.
        auto h = active_[i].h;
        if (!h || !ready(h.promise())) continue;
        h.promise().wait = Routine::promise_type::Wait::None;
        running_ = h;
        h.resume();
        running_ = {};
        // finish has already emptied the entry; only the frame, now suspended, remains to be
        // destroyed.
        if (runningStopped_) {
            runningStopped_ = false;
            h.destroy();
        } else if (h.done()) {
            h.destroy();
            active_[i].h = {};  // the vector may have grown: re-read by index
        }
    }
    active_.erase(std::remove_if(active_.begin(), active_.end(), [](const Entry& e) { return !e.h; }), active_.end());
}

std::size_t Routines::count() const {
    return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), [](const Entry& e) { return e.h; }));
}

}  // namespace eng
