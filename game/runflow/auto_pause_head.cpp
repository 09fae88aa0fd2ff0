/*
 * Writes the digit of each countdown step into the child txt with a tick sound, and at the end
 * sends AutoResumed to the main camera with a last tick.
 */
#include "game/runflow/auto_pause_head.h"

#include "engine/runtime.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

void AutoPauseHead::describe(eng::ClassBuilder<AutoPauseHead>& b) {
    b.field("sfx", &AutoPauseHead::sfx);
    b.field("clp", &AutoPauseHead::clp);
    b.message<&AutoPauseHead::LastThree>("LastThree");
    b.message<&AutoPauseHead::LastTwo>("LastTwo");
    b.message<&AutoPauseHead::LastOne>("LastOne");
    b.message<&AutoPauseHead::Gone>("Gone");
}

// Without a source or a clip the countdown runs on silently.
void AutoPauseHead::tick() {
    if (eng::AudioSource* s = sfx.get(); s && !clp.empty()) s->playOneShot(clp);
}

void AutoPauseHead::count(const char* digit) {
    panels::setText(object().child("txt"), digit);
    tick();
}

void AutoPauseHead::Gone() {
    eng::send(rt().mainCamera(), "AutoResumed"_n);
    tick();
}

}  // namespace game
