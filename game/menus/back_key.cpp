/*
 * Routes one Escape press to a single BackKey. Every key's update looks at the input, but only the
 * first to run in a frame picks the winner, through topmost; the choice is kept in a BackKeyFrame
 * in the Runtime's context, and the others just compare themselves with it. The winner then
 * presses its button or sends its message.
 */
#include "game/menus/back_key.h"

#include <climits>
#include <cstdint>
#include <memory>

#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"

namespace game {

namespace {

// The frame's choice, made once by the first BackKey that updates in it: what
// the chosen one does (a dialog opening) must not hand Escape on to another.
struct BackKeyFrame {
    // A number no real frame reaches, so the first press always makes a fresh choice.
    std::uint64_t frame = UINT64_MAX;
    eng::ObjRef chosen;
};

// Takes the nearest Canvas, starting at the object itself, so a nested canvas counts before the
// one around it. With no canvas at all the order is INT_MIN, below any canvas with a higher order.
int canvasOrder(const eng::GameObject& o, bool& drawn) {
    for (const eng::GameObject* p = &o; p; p = p->parent())
        if (const auto* c = p->get<eng::Canvas>()) {
            drawn = c->enabled();
            return c->order;
        }
    drawn = true;
    return INT_MIN;
}

}  // namespace

void BackKey::describe(eng::ClassBuilder<BackKey>& b) {
    b.field("button", &BackKey::button);
    b.field("target", &BackKey::target);
    b.field("op", &BackKey::op);
    b.field("arg", &BackKey::arg);
    b.validate<&BackKey::validateData>();
}

BackKey* BackKey::topmost(eng::Runtime& rt) {
    BackKey* best = nullptr;
    int bestOrder = INT_MIN;
    rt.world.forEachObject([&](eng::GameObject& o) {
        auto* k = o.get<BackKey>();
        if (!k || !k->enabled() || !o.activeInHierarchy()) return;
        bool drawn = true;
        const int order = canvasOrder(o, drawn);
        if (!drawn) return;
        // Depth first in scene order: a later key at the same order is drawn over an earlier one.
        if (!best || order >= bestOrder) {
            best = k;
            bestOrder = order;
        }
    });
    return best;
}

void BackKey::update() {
    if (!rt().input.keyDown(eng::Key::Escape)) return;
    BackKeyFrame* f = rt().findContext<BackKeyFrame>();
    if (!f) {
        rt().setContext(std::make_shared<BackKeyFrame>());
        f = rt().findContext<BackKeyFrame>();
    }
    // If a dialog's key closes its dialog, the page's key updating later in the same frame still
    // finds the dialog's object in chosen and does nothing.
    if (f->frame != rt().clock.frame()) {
        f->frame = rt().clock.frame();
        BackKey* top = topmost(rt());
        f->chosen = top ? top->object().ref() : eng::ObjRef();
    }
    if (f->chosen.get() == &object()) goBack();
}

void BackKey::goBack() {
    // A button that is set decides alone: if its object is gone or has no Button, nothing is sent
    // in its place.
    if (!button.isNull()) {
        if (eng::GameObject* b = button.get())
            if (auto* press = b->get<eng::Button>()) press->press();
        return;
    }
    // Only an unset target falls back to the key's own object; one that was set and no longer
    // resolves does not.
    eng::GameObject* to = target.isNull() ? &object() : target.get();
    const eng::Name message{op};
    if (!arg.empty()) eng::send(to, message, arg);
    else eng::send(to, message);
}

// Accepts exactly one way back, a button or an op, and checks that it leads somewhere. The target
// is resolved as in goBack, so the object checked is the one that would get the message.
bool BackKey::validateData(eng::Runtime&, std::string& error) const {
    if (!button.isNull()) {
        const eng::GameObject* b = button.get();
        if (!b || !b->get<eng::Button>()) {
            error = "BackKey: its button names no object with a Button";
            return false;
        }
        if (!op.empty()) {
            error = "BackKey: give a button or an op, not both";
            return false;
        }
        return true;
    }
    if (op.empty()) {
        error = "BackKey: give the button Escape presses (button=@path) or a message (op=)";
        return false;
    }
    const eng::GameObject* to = target.isNull() ? &object() : target.get();
    if (!to || !eng::answers(*to, eng::Name{op})) {
        error = "BackKey: nothing on '" + (to ? to->path() : std::string("(deleted)")) + "' answers " + op;
        return false;
    }
    return true;
}

}  // namespace game
