/*
 * Moves a content object up and down inside a frame by drag, flick, wheel or key. dragBy moves the
 * content directly and measures a speed, release lets go, and update then carries the movement on
 * frame by frame. Two motions share the work: velocity_ coasts after a flick, while target_ with
 * gliding_ eases toward a step's end; starting one cancels the other.
 */
#include "engine/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"

namespace eng {

void ScrollList::describe(ClassBuilder<ScrollList>& b) {
    b.field("content", &ScrollList::content);
    b.field("clip", &ScrollList::clip);
    b.field("keys", &ScrollList::keys);
    b.field("step", &ScrollList::step);
    b.validate<&ScrollList::validateData>();
}

bool ScrollList::validateData(Runtime&, std::string& error) const {
    const GameObject* c = content.get();
    if (!c || c->parent() != &object()) {
        error = "ScrollList: content must be a child of the list's object";
        return false;
    }
    if (!(step > 0)) {
        error = "ScrollList: step must be above 0";
        return false;
    }
    return true;
}

float ScrollList::position() const {
    const GameObject* c = content.get();
    return c ? c->localPosition().y : 0;
}

float ScrollList::maxPosition() const {
    const GameObject* c = content.get();
    if (!c) return 0;
    Runtime& r = object().rt();
    const int w = r.input.screenWidth(), h = r.input.screenHeight();
    const float unit = r.ui.unitScale(object(), w, h);
    // Rectangle heights are divided by this scale to reach local units: 1200 against 800 at scale
    // 2 gives a range of 200.
    if (unit <= 0) return 0;
    const float shown = r.ui.rectOf(object(), w, h).h;
    const float whole = r.ui.rectOf(*c, w, h).h;
    return std::max(0.0f, (whole - shown) / unit);
}

void ScrollList::setPosition(float y) {
    if (GameObject* c = content.get()) {
        Vec3 p = c->localPosition();
        p.y = y;
        c->setLocalPosition(p);
    }
}

void ScrollList::scrollTo(float y) {
    velocity_ = 0;
    gliding_ = false;
    setPosition(std::clamp(y, 0.0f, maxPosition()));
}

void ScrollList::dragBy(float dy) {
    // The clamp includes the present position: at -50 with a top of 300 the limits are -50..300,
    // so a drag doesn't make the content jump into range.
    const float y = position();
    const float top = maxPosition();
    // Held at both ends; a content still arriving from outside may come closer.
    setPosition(std::clamp(y + dy, std::min(0.0f, y), std::max(top, y)));
    // The first move sets the speed outright and later ones are averaged in, which evens out
    // jitter: 10, then 20, gives 15.
    velocity_ = held_ ? 0.5f * velocity_ + 0.5f * dy : dy;
    gliding_ = false;
    held_ = true;
    movedThisFrame_ = true;
}

void ScrollList::release() { held_ = false; }

void ScrollList::update() {
    if (!content.get()) return;
    // While held, only dragBy moves the content; wheel, keys and gliding wait. Each frame without
    // a move halves the speed, so 20 falls to 5 after two.
    if (held_) {
        // A finger that rests takes the glide away.
        if (!movedThisFrame_) velocity_ *= 0.5f;
        movedThisFrame_ = false;
        return;
    }
    const InputState& in = object().rt().input;
    // A positive wheel value leads toward the top, position 0, as W does.
    float steps = -in.wheel();
    if (keys && in.keyDown(Key::W)) steps -= 1;
    if (keys && in.keyDown(Key::S)) steps += 1;

    const float top = maxPosition();
    float y = position();
    if (steps != 0 && y >= 0 && y <= top) {
        // A step more from where the last one was going.
        target_ = std::clamp((gliding_ ? target_ : y) + steps * step, 0.0f, top);
        gliding_ = true;
        velocity_ = 0;
    }
    if (y < 0 || y > top || gliding_) {
        // Out of range it glides back in, a flick waiting until it is there.
        const float target = gliding_ && y >= 0 && y <= top ? target_ : std::clamp(y, 0.0f, top);
        // Covers 18 percent of the remaining way each frame: from 0 to 200 it goes to 36, then
        // 65.52. It would never quite arrive, hence the snap within half a unit.
        y = target + (y - target) * kReturn;
        if (std::abs(y - target) < 0.5f) {
            y = target;
            gliding_ = false;
        }
        velocity_ = 0;
        setPosition(y);
        return;
    }
    if (velocity_ == 0) return;
    // Friction bounds the coasting distance: a speed of 10 carries the content about 10 / (1 -
    // 0.92) = 125 units, less if it meets an end.
    y += velocity_;
    velocity_ *= kFriction;
    if (std::abs(velocity_) < 0.05f) velocity_ = 0;
    if (y <= 0 || y >= top) velocity_ = 0;
    setPosition(std::clamp(y, 0.0f, top));
}

}  // namespace eng
