/*
 * Shows a mission's goal on the HUD and, for a time goal, counts seconds in a routine until the
 * target is met. The seconds (timeMission) and the phase (runtmmssn) live in the shared
 * ClassValues, so onEnable can pick up the count where it stopped. counting_ says that a routine
 * is already running and keeps Missions and onEnable from starting a second one.
 */
#include "game/runflow/on_game_manager.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/runflow/mission_catalogue.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

void OnGameManager::describe(eng::ClassBuilder<OnGameManager>& b) {
    b.field("tmHdf", &OnGameManager::tmHdf);
    b.message<&OnGameManager::Missions>("Missions");
    b.message<&OnGameManager::AddTimeBooster>("AddTimeBooster");
    b.message<&OnGameManager::OpenOnFree>("OpenOnFree");
    b.message<&OnGameManager::CloseMe>("CloseMe");
}

ClassValues& OnGameManager::values() const { return rt().context<ClassValues>(); }

void OnGameManager::start() {
    started_ = true;
    // A mission run shows its goal from the first frame; the HUD slides in.
    const int mission = rt().store().getInt("missid");
    if (mission > 0) Missions(mission);
    OpenOnFree();
}

void OnGameManager::onEnable() {
    // Does nothing before start, because Missions is what sets the target and zeroes the seconds.
    if (started_ && !counting_ && values().runtmmssn == kCounting) rt().routines.start(*this, timeCounter());
}

// Left true, the flag would keep onEnable from starting the counter again.
void OnGameManager::onDisable() { counting_ = false; }

void OnGameManager::Missions(int mype) {
    const MissionGoal goal = missionGoal(mype);
    eng::GameObject* display = object().child("mtar");
    panels::show(display);
    panels::setPicture(rt(), display ? display->child("imge") : nullptr, missionIconPath(goal.kind));
    if (goal.kind != kMissionTime) return;
    tmHdf = goal.target;
    values().timeMission = 0;
    // Must be set before the routine starts, since its loop runs only in this phase.
    values().runtmmssn = kCounting;
    writeCounter(0);
    if (!counting_) rt().routines.start(*this, timeCounter());
}

void OnGameManager::writeCounter(int seconds) {
    eng::GameObject* text = object().find("mtar/tar");
    panels::setText(text, std::to_string(seconds) + " / " + std::to_string(tmHdf));
}

eng::Routine OnGameManager::timeCounter() {
    ClassValues& v = values();
    counting_ = true;
    while (v.runtmmssn == kCounting) {
        writeCounter(v.timeMission);
        co_await eng::WaitSeconds{1};
        // A booster can carry the seconds past the target, hence >= and the fixed last text: at 29
        // of 30, a pickup at level 2 makes 34, the next tick 35, and the display ends on "30 /
        // 30".
        if (++v.timeMission >= tmHdf) {
            v.runtmmssn = kTimeMet;
            writeCounter(tmHdf);
            counting_ = false;
            eng::send(object().child("ps"), "CompletedTimeMission"_n);
            co_return;
        }
    }
    counting_ = false;
}

// A time pickup: the counter jumps by 3 seconds and the clock booster's level.
void OnGameManager::AddTimeBooster() { values().timeMission += 3 + rt().store().getInt("e3"); }

void OnGameManager::OpenOnFree() { rt().routines.start(*this, openRoutine()); }

eng::Routine OnGameManager::openRoutine() {
    co_await eng::WaitSeconds{0.1f};
    if (auto* a = object().get<eng::Animator>()) a->setEnabled(true);
}

void OnGameManager::CloseMe() { object().setActive(false); }

}  // namespace game
