#pragma once
// An animator plays the named states of its controller on its own object and
// the children its clips name. Each state is a clip with a length, a loop flag,
// property tracks and events; events call operations by name on the
// animator's own object (as named messages) when the clip passes their time.
// A state may go on to another state when its clip ends, and triggers move it
// along transitions. The animator is switched on and off as a component.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/core/name.h"

namespace eng {

class AnimationSystem;
struct AnimatorController;
struct AnimState;
struct AnimTrack;

class Animator final : public ComponentOf<Animator> {
public:
    static constexpr const char* kClassName = "Animator";
    static void describe(ClassBuilder<Animator>& b);

    Animator() = default;
    // A copy (of a template) takes the fields only: it starts in no state.
    Animator(const Animator& other);
    ~Animator() override;

    // Fields set in the scene.
    std::string controller;  // resource path of the controller ("rider/scooter")
    float speed = 1;
    // Switched on again, start the first state afresh (a list's arrival
    // that plays each time its page opens) instead of carrying on.
    bool restartOnEnable = false;

    // Plays a state from its start and writes its first frame at once; an
    // unknown state is ignored. Its events from time 0 on fire in the
    // animation phase.
    void play(Name state);
    void play(std::string_view state) { play(Name(state)); }
    // Takes the trigger's transition from the current state at once, or
    // remembers the trigger (one at a time) until a state that takes it is
    // entered. A trigger the controller does not know is ignored.
    void setTrigger(Name trigger);
    void setTrigger(std::string_view trigger) { setTrigger(Name(trigger)); }
    Name currentState() const;
    bool inState(std::string_view state) const { return currentState() == Name(state); }
    // Seconds into the current pass of the state (a held clip stops at its length).
    float stateTime() const { return static_cast<float>(time_); }
    // A state that does not loop and has no next has reached its end.
    bool finished() const { return finished_; }
    bool hasState(Name state) const;
    const AnimatorController* controllerData() const { return data_; }
    // The current state's clip (null before the first state), to ask which
    // properties it drives.
    const AnimState* currentStateData() const { return state_; }

    // The animation phase of the frame.
    void advance(float dt);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    bool validateData(Runtime& rt, std::string& error) const;

private:
    friend class AnimationSystem;

    void bind();
    void enter(const AnimState* state);
    void readEntryValues();
    bool apply(double t, bool switches);
    bool fireEvents(double from, double to);
    bool movedOn(std::uint32_t entry) const;  // another state entered, or switched off
    GameObject* target(const AnimTrack& track);

    const AnimatorController* data_ = nullptr;
    const AnimState* state_ = nullptr;
    double time_ = 0;
    bool freshPass_ = false;  // the events at time 0 of this pass are still to fire
    bool finished_ = false;
    std::uint32_t entries_ = 0;  // counts states entered, so a handler's play() is noticed
    Name pendingTrigger_;
    std::vector<ObjRef> targets_;  // the controller's track paths, found below the object
    std::vector<float> entryValues_;  // what the current state's `current` keys stand for, by entry slot
    AnimationSystem* system_ = nullptr;  // while running
    int runIndex_ = -1;
};

}  // namespace eng
