/*
 * Shows the chosen rider's face each time the object is enabled, and answers clip events with the
 * sound, the rays and a message to the parent.
 */
#include "game/menus/menu_char_head.h"

#include <string>

#include "engine/runtime.h"
#include "game/menus/menu_sound.h"
#include "game/menus/menu_scooter.h"
#include "game/runflow/panels.h"

using namespace eng::literals;

namespace game {

void MenuCharHead::describe(eng::ClassBuilder<MenuCharHead>& b) {
    b.field("sfx", &MenuCharHead::sfx);
    b.field("clp", &MenuCharHead::clp);
    b.field("rays", &MenuCharHead::rays);
    b.field("faces", &MenuCharHead::faces);
    b.message<&MenuCharHead::PlayMpSfx>("PlayMpSfx");
    b.message<&MenuCharHead::ShowRays>("ShowRays");
    b.message<&MenuCharHead::EnableScore>("EnableScore");
}

void MenuCharHead::onEnable() {
    // An empty prefix leaves the child's picture untouched.
    if (faces.empty()) return;
    int c = rt().store().getInt("actcharid");
    // Riders run from 0 to 11, so a stored -1 or 12 falls back to face 0.
    if (c < 0 || c >= MenuScooter::kRiders) c = 0;
    panels::setPicture(rt(), object().child("face"), faces + std::to_string(c));
}

void MenuCharHead::PlayMpSfx() {
    menusound::play(sfx, clp);
    ShowRays();
}

void MenuCharHead::ShowRays() { panels::show(rays.get()); }

void MenuCharHead::EnableScore() {
    // Without a parent there is nobody to ask, and the event is ignored.
    if (eng::GameObject* screen = object().parent()) eng::send(screen, "EnableCounter"_n);
}

}  // namespace game
