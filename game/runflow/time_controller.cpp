/*
 * Serves a clip that drives the countdown: the clip supplies each number and the end signal, so no
 * time is counted here, and the end is passed to rcvr as TimeEnded.
 */
#include "game/runflow/time_controller.h"

#include "engine/core/messages.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

void TimeController::describe(eng::ClassBuilder<TimeController>& b) {
    b.field("rcvr", &TimeController::rcvr);
    b.field("nmbr", &TimeController::nmbr);
    b.field("sfx", &TimeController::sfx);
    b.field("clp", &TimeController::clp);
    b.message<&TimeController::WriteNumber>("WriteNumber");
    b.message<&TimeController::TimeEnd>("TimeEnd");
}

void TimeController::WriteNumber(int sec) {
    // Digits and sound are independent: a missing reference on one side leaves the other working.
    if (eng::Text* t = nmbr.get()) panels::setNumber(&t->object(), sec);
    if (eng::AudioSource* s = sfx.get(); s && !clp.empty()) s->playOneShot(clp);
}

void TimeController::TimeEnd() { eng::send(rcvr, "TimeEnded"_n); }

}  // namespace game
