/*
 * Counts crashes by polling: a listener on the main camera tallies the reports, and after each
 * frame the watch takes the difference from the tally it last saw.
 */
#include "app/playtest/run_watch.h"

#include "game/core/class_values.h"

namespace app::playtest {

void CrashListener::describe(eng::ClassBuilder<CrashListener>& b) {
    b.message<&CrashListener::GameFailed>("GameFailed");
}

void CrashListener::update() {
    // Rearms once runtype is back at 0; until then, further reports of the same crash are dropped.
    if (rt().context<game::ClassValues>().runtype == 0) armed_ = true;
}

void CrashListener::GameFailed(const std::vector<int>&) {
    if (!armed_) return;
    armed_ = false;
    ++crashes;
}

CrashListener* crashListener(eng::Runtime& rt) {
    eng::GameObject* cam = rt.mainCamera();
    if (!cam) return nullptr;
    if (auto* l = cam->get<CrashListener>()) return l;
    return cam->add<CrashListener>();
}

void RunWatch::afterFrame(eng::Runtime& rt) {
    ++frames_;
    newCrashes_ = 0;
    CrashListener* l = crashListener(rt);
    eng::GameObject* cam = l ? &l->object() : nullptr;
    if (cam != camera_.get()) {
        // A new scene's camera: its listener starts counting afresh.
        camera_ = eng::ObjRef(cam);
        // Forgetting the old tally keeps the difference right: the new listener's first crash
        // gives 1 - 0.
        seen_ = 0;
    }
    if (!l || l->crashes == seen_) return;
    newCrashes_ = l->crashes - seen_;
    seen_ = l->crashes;
    crashes_ += newCrashes_;
    // Still -1 until the first crash; later ones leave it alone.
    if (firstCrash_ < 0) firstCrash_ = frames_;
}

RunOutcome RunWatch::outcome(const eng::Runtime& rt) const {
    const game::ClassValues& v = rt.context<game::ClassValues>();
    return {frames_, v.point, v.collect, firstCrash_};
}

}  // namespace app::playtest
