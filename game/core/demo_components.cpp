/*
 * Three small components driven from outside: update steps the mover, a trigger entry counts at
 * the gate, and the "Flash" message switches the lamp.
 */
#include "game/core/demo_components.h"

#include <string>
#include <utility>

#include "engine/physics/volume.h"
#include "engine/runtime.h"
#include "engine/scene3d/shape.h"
#include "engine/ui/ui_elements.h"

namespace game {

void DemoMover::describe(eng::ClassBuilder<DemoMover>& b) {
    b.field("speed", &DemoMover::speed);
    b.field("from", &DemoMover::from);
    b.field("to", &DemoMover::to);
}

void DemoMover::update() {
    eng::Vec3 p = object().localPosition();
    p.x += speed;
    // The overshoot is dropped: with the defaults, 200 stays, and the next step to 204 lands on
    // -200.
    if (p.x > to) p.x = from;
    object().setLocalPosition(p);
}

void DemoGate::describe(eng::ClassBuilder<DemoGate>& b) { b.field("label", &DemoGate::label); }

void DemoGate::onTriggerEnter(eng::Volume&) {
    ++passes;
    // The pass is counted even when the label or its Text is missing.
    if (eng::GameObject* l = label.get())
        if (auto* t = l->get<eng::Text>()) t->text = "Passes: " + std::to_string(passes);
}

void DemoLamp::describe(eng::ClassBuilder<DemoLamp>& b) {
    b.field("other", &DemoLamp::other);
    b.message<&DemoLamp::Flash>("Flash");
}

void DemoLamp::Flash() {
    ++flashes;
    // Swapping keeps both colours, so a second Flash restores the first.
    if (auto* s = object().get<eng::Shape>()) std::swap(s->color, other);
}

}  // namespace game
