/*
 * Plays the run scene with key presses at regular decision frames and sums up how the runs went.
 * beforeFrame looks, plans and presses, so that a key is there for the frame about to run;
 * afterFrame sees what that frame did and records a crash. A crash can set restartIn_, which
 * beforeFrame counts down before it closes the run and asks for the scene again. Closed runs are
 * added up in done_, and stats joins the open one to a copy.
 */
#include "app/playtest/autopilot.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/core/scene_ids.h"

namespace app::playtest {
namespace {

using game::kRunScene;

// None must be sorted out by the caller, as the default would press S for it.
eng::Key keyFor(Action a) {
    switch (a) {
        case Action::Left: return eng::Key::A;
        case Action::Right: return eng::Key::D;
        case Action::Jump: return eng::Key::W;
        default: return eng::Key::S;
    }
}

}  // namespace

Autopilot::Autopilot(AutopilotSettings s) : settings_(s), planner_(s.planner) {}

void Autopilot::beforeFrame(eng::Runtime& rt) {
    // -1 means no restart is due. A delay of 60 lets 60 calls pass; the next one finds 0, restarts
    // and leaves -1 behind.
    if (restartIn_ >= 0 && restartIn_-- == 0) {
        endRun(rt);
        rt.requestScene(kRunScene);
        return;
    }
    // Keys go on the planner's decision frames only: a way found there is
    // still there at the next one, so the course is looked at only then.
    const long long frame = watch_.frames() + 1;
    // watch_ counts finished frames, hence the 1 added above for the coming one: with a step of 4,
    // keys go before frames 4, 8, 12.
    const int step = planner_.settings().step;
    if (frame % step != 0) return;
    const float ahead = static_cast<float>(planner_.settings().horizon) * RiderModel::kSpeed + 80;
    if (!view_.look(rt, ahead)) return;
    const RiderView& r = view_.rider();
    if (!inRun_) {
        inRun_ = true;
        runStartFrame_ = watch_.frames();
        lastX_ = r.state.x;
    }
    lastX_ = std::max(lastX_, r.state.x);
    if (!r.controllable) return;
    // One decision stands for the whole step, so this count grows in steps.
    done_.framesRiding += step;
    planner_.setFlight(view_.flight());
    planner_.setVehicle(view_.vehicle());
    plan_ = planner_.plan(r.state, view_.things(), frame);
    if (plan_.now != Action::None) rt.input.pressKey(keyFor(plan_.now));
}

void Autopilot::afterFrame(eng::Runtime& rt) {
    watch_.afterFrame(rt);
    // watch_ has to take in the frame first, since the crash test and the frame numbers below come
    // from it.
    if (watch_.newCrashes() == 0 || !inRun_) return;
    CrashRecord c;
    if (const eng::GameObject* rider = rt.world.findRoot("rider")) lastX_ = std::max(lastX_, rider->worldPosition().x);
    c.frame = watch_.frames();
    c.runFrames = watch_.frames() - runStartFrame_;
    c.distance = lastX_ - kStartX;
    c.info = explainer_.explain(rt);
    // Only a crash in the first run passes: endRun raises runs before a second run can open.
    if (done_.crashes.empty() && done_.runs == 0) done_.firstCrashFrame = c.runFrames;
    if (settings_.log)
        *settings_.log << "bot: crash at frame " << c.frame << " (" << c.runFrames << " frames into the run, "
                       << static_cast<long long>(c.distance) << " units): " << c.info.text() << std::endl;
    done_.crashes.push_back(std::move(c));
    // A further crash during the wait does not start the delay anew.
    if (settings_.restartAfterCrash && restartIn_ < 0) restartIn_ = settings_.restartDelay;
}

// Clearing inRun_ keeps a run from being added twice; the next successful look opens a new one.
void Autopilot::endRun(const eng::Runtime& rt) {
    if (!inRun_) return;
    if (const eng::GameObject* rider = rt.world.findRoot("rider")) lastX_ = std::max(lastX_, rider->worldPosition().x);
    const game::ClassValues& v = rt.context<game::ClassValues>();
    ++done_.runs;
    done_.distance += lastX_ - kStartX;
    done_.score += v.point;
    done_.coins += v.collect;
    inRun_ = false;
}

// done_ stays untouched, so this can be called in the middle of a run and as often as needed.
AutopilotStats Autopilot::stats(const eng::Runtime& rt) const {
    AutopilotStats s = done_;
    if (inRun_) {
        const game::ClassValues& v = rt.context<game::ClassValues>();
        float x = lastX_;
        if (const eng::GameObject* rider = rt.world.findRoot("rider")) x = std::max(x, rider->worldPosition().x);
        ++s.runs;
        s.distance += x - kStartX;
        s.score += v.point;
        s.coins += v.collect;
    }
    return s;
}

void writeStats(std::ostream& out, const AutopilotStats& s, long long frames) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "bot: %lld frames, %d run%s, distance %.0f, score %lld, coins %lld, crashes %zu, first crash %s",
                  frames, s.runs, s.runs == 1 ? "" : "s", s.distance, s.score, s.coins, s.crashes.size(),
                  s.firstCrashFrame < 0 ? "none" : (std::to_string(s.firstCrashFrame) + " frames into the run").c_str());
    out << line << "\n";
    for (const CrashRecord& c : s.crashes)
        out << "bot: crash at frame " << c.frame << " (" << c.runFrames << " into its run): " << c.info.text() << "\n";
}

}  // namespace app::playtest
