#pragma once
// Timed routines: a component method written as a coroutine that waits a
// number of seconds (game time, so a time scale of 0 holds it), real seconds,
// or one frame, and then goes on:
//
//   eng::Routine SpeedManager::PushBack() {
//       for (int i = 0; i < 20; ++i) { step(); co_await eng::WaitSeconds{0.001f}; }
//   }
//   ...  rt().routines.start(*this, PushBack());
//
// A routine runs at once up to its first wait. Waiting routines resume in the
// routines phase of the frame. A routine ends when its object is deactivated
// or deleted, or when its owner stops it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <vector>

namespace eng {

class Component;
class GameObject;
class Clock;

struct WaitSeconds { float seconds; };
struct WaitRealSeconds { float seconds; };
struct WaitFrame {};

class Routine {
public:
    struct promise_type {
        enum class Wait { None, Game, Real, Frame } wait = Wait::None;
        double until = 0;
        std::uint64_t frame = 0;
        const Clock* clock = nullptr;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealSeconds w);
        std::suspend_always await_transform(WaitFrame w);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

private:
    friend class Routines;
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    std::coroutine_handle<promise_type> h_;
};

class Routines {
public:
    explicit Routines(const Clock& clock) : clock_(clock) { active_.reserve(64); }
    ~Routines();
    Routines(const Routines&) = delete;

    // Runs the routine up to its first wait; returns an id for stop().
    std::uint64_t start(Component& owner, Routine routine);
    void stop(std::uint64_t id);
    void stopAll(const Component& owner);
    void stopAllOn(const GameObject& object);

    // The routines phase of a frame.
    void resume();

    std::size_t count() const;

private:
    struct Entry {
        std::uint64_t id;
        Component* owner;
        std::coroutine_handle<Routine::promise_type> h;
    };
    bool ready(const Routine::promise_type& p) const;
    void finish(Entry& e);

    const Clock& clock_;
    std::vector<Entry> active_;
    std::uint64_t nextId_ = 1;
    std::coroutine_handle<Routine::promise_type> running_;
    bool runningStopped_ = false;
};

}  // namespace eng
