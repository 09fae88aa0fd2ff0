#include "game/menus/motion_switch.h"

#include "engine/runtime.h"
#include "game/runflow/panels.h"

namespace game {

void MotionSwitch::describe(eng::ClassBuilder<MotionSwitch>& b) {
    b.message<&MotionSwitch::PressedMotion>("PressedMotion");
}

void MotionSwitch::PressedMotion() {
    const bool on = rt().store().getInt(kKey) != 1;
    rt().store().setInt(kKey, on ? 1 : 0);
    rt().effects.setReduceMotion(on);
    showState();
}

void MotionSwitch::showState() {
    // Lit while motion is reduced, like the music and sound switches while they play.
    const bool on = rt().store().getInt(kKey) == 1;
    panels::setPicture(rt(), &object(), on ? "textures/opps/on" : "textures/opps/off");
}

}  // namespace game
