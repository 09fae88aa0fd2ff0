#pragma once
// The autopilot: a player for the run scene. Before every frame it looks at
// the course ahead (CourseView), plans (RoutePlanner) and presses the key a
// player would, A, D, W or S, through rt.input. It plays headless and in the
// window alike, as a frame observer. After a crash it notes what the rider
// hit and, when asked to, starts a new run a little later.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/playtest/course_view.h"
#include "app/playtest/crash_report.h"
#include "app/playtest/route_planner.h"
#include "app/playtest/run_watch.h"

namespace app::playtest {

struct AutopilotSettings {
    PlannerSettings planner;
    bool restartAfterCrash = true;  // load the run scene again after a crash
    int restartDelay = 60;          // frames of the crash shown first
    std::ostream* log = nullptr;    // one line per crash, as it happens
};

struct CrashRecord {
    long long frame = 0;      // frame of the session
    long long runFrames = 0;  // frames of that run before the crash
    float distance = 0;
    CrashInfo info;
};

struct AutopilotStats {
    int runs = 0;                 // runs started (a new one after each crash)
    long long framesRiding = 0;   // frames the bot had the rider under control
    double distance = 0;          // along the course, all runs
    long long score = 0, coins = 0;  // all runs
    long long firstCrashFrame = -1;  // frames of the first run before it crashed; -1: never
    std::vector<CrashRecord> crashes;
};

class Autopilot : public eng::FrameObserver {
public:
    explicit Autopilot(AutopilotSettings s = {});

    void beforeFrame(eng::Runtime& rt) override;
    void afterFrame(eng::Runtime& rt) override;

    // The statistics so far; the run under way counts with what it has.
    AutopilotStats stats(const eng::Runtime& rt) const;
    const Plan& lastPlan() const { return plan_; }
    const RoutePlanner& planner() const { return planner_; }
    static constexpr float kStartX = 3900;  // where the rider starts on the course

private:
    void endRun(const eng::Runtime& rt);

    AutopilotSettings settings_;
    CourseView view_;
    RoutePlanner planner_;
    CrashExplainer explainer_;
    RunWatch watch_;
    Plan plan_;
    AutopilotStats done_;        // finished runs
    long long runStartFrame_ = 0;
    float lastX_ = kStartX;      // where the current run's rider got to
    bool inRun_ = false;
    int restartIn_ = -1;
};

// One line of the statistics, e.g. for the end of a headless run.
void writeStats(std::ostream& out, const AutopilotStats& s, long long frames);

}  // namespace app::playtest
