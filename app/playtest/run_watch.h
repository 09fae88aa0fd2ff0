#pragma once
// Watches a session from outside: how many frames ran, the run's score and
// coins, and the frames at which the ride ended in a crash. A crash is a
// GameFailed report reaching the main camera of the run scene; a small
// listener component beside the camera's own takes note of it (pauses and
// completed missions report otherwise and are not crashes).
#include <vector>

#include "engine/core/class_info.h"
#include "engine/runtime.h"

namespace app::playtest {

struct RunOutcome {
    long long frames = 0;
    int point = 0;
    int collect = 0;
    long long crashFrame = -1;  // the first crash; -1: none
    friend bool operator==(const RunOutcome&, const RunOutcome&) = default;
};

// On the main camera: counts the crashes reported to it. One crash may be
// reported twice (the forward probe and the volume in the same frame); a new
// one counts only after the rider rode again.
class CrashListener final : public eng::ComponentOf<CrashListener> {
public:
    static constexpr const char* kClassName = "PlaytestCrashListener";
    static void describe(eng::ClassBuilder<CrashListener>& b);

    int crashes = 0;

    void update() override;
    void GameFailed(const std::vector<int>& summary);

private:
    bool armed_ = true;
};

class RunWatch : public eng::FrameObserver {
public:
    void beforeFrame(eng::Runtime&) override {}
    void afterFrame(eng::Runtime& rt) override;

    long long frames() const { return frames_; }
    // Crashes seen in the frame that just ran (0 or 1, more only when a
    // scene reload fell in between).
    int newCrashes() const { return newCrashes_; }
    int crashes() const { return crashes_; }
    long long firstCrashFrame() const { return firstCrash_; }
    RunOutcome outcome(const eng::Runtime& rt) const;

private:
    long long frames_ = 0;
    int seen_ = 0;  // crashes counted by the current camera's listener
    eng::ObjRef camera_;
    int newCrashes_ = 0;
    int crashes_ = 0;
    long long firstCrash_ = -1;
};

// The listener of the current main camera, added when it has none yet.
CrashListener* crashListener(eng::Runtime& rt);

}  // namespace app::playtest
