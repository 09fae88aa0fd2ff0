/*
 * Helpers that switch panels on and off and write to their animators, texts and images. Those
 * taking an object look up its component at each call and do nothing when either is missing, so
 * callers can pass the result of find or child unchecked.
 */
#include "game/runflow/panels.h"

#include <charconv>
#include <string>

#include "engine/anim/animator.h"
#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/core/grouped_number.h"

namespace game::panels {

void show(eng::GameObject* panel) {
    if (!panel) return;
    // Read before setActive, which would make it true. It is the panel's own flag, so a panel
    // switched on under a hidden parent does not restart its clip.
    const bool wasShown = panel->activeSelf();
    panel->setActive(true);
    if (wasShown) return;
    if (auto* a = panel->get<eng::Animator>(); a && a->hasState(eng::Name(kAppear))) a->play(eng::Name(kAppear));
}

void hide(eng::GameObject* panel) {
    if (panel) panel->setActive(false);
}

// Needs the parents to be on as well, unlike the flag show tests.
bool shown(const eng::GameObject* panel) { return panel && panel->activeInHierarchy(); }

void play(eng::GameObject* o, eng::Name state) {
    if (auto* a = o ? o->get<eng::Animator>() : nullptr) a->play(state);
}

void setSpeed(eng::GameObject* o, float speed) {
    if (auto* a = o ? o->get<eng::Animator>() : nullptr) a->speed = speed;
}

void setText(eng::GameObject* o, std::string_view text) {
    if (auto* t = o ? o->get<eng::Text>() : nullptr) t->text.assign(text);
}

void setNumber(eng::GameObject* o, int value) {
    // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion cannot run out
    // of room.
    char buf[16];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    setText(o, std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

void setGroupedNumber(eng::GameObject* o, int value) {
    if (auto* t = o ? o->get<eng::Text>() : nullptr) writeGroupedNumber(value, t->text);
}

void setPicture(eng::Runtime& rt, eng::GameObject* o, std::string_view sprite) {
    auto* image = o ? o->get<eng::Image>() : nullptr;
    if (!image) return;
    image->sprite.path.assign(sprite);
    image->setEnabled(rt.resources.hasSprite(sprite));
}

bool tallScreen(const eng::Runtime& rt) {
    const int w = rt.input.screenWidth();
    const int h = rt.input.screenHeight();
    // The width test prevents a division by zero. 1080 x 2340 gives about 2.17 and counts as tall;
    // 1080 x 1920 gives 1.78 and does not.
    return w > 0 && static_cast<float>(h) / static_cast<float>(w) >= 2.1f;
}

}  // namespace game::panels
