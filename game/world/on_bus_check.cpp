/*
 * Every 25th frame, casts a short ray along the probe's own downward direction and messages the
 * parent if it finds no roof.
 */
#include "game/world/on_bus_check.h"

#include "engine/core/messages.h"
#include "engine/runtime.h"

namespace game {

using namespace eng::literals;

void OnBusCheck::describe(eng::ClassBuilder<OnBusCheck>& b) { b.field("chc", &OnBusCheck::chc); }

void OnBusCheck::update() {
    if (++ccc < kEvery) return;
    ccc = 0;
    const eng::GameObject* from = chc.get();
    if (!from || object().localPosition().y <= kUpHigh) return;
    const auto hit = rt().physics.raycast(from->worldPosition(), from->worldDirection({0, -1, 0}), kProbe);
    // A hit on something not tagged "roof" counts the same as no hit.
    if (!hit || !hit->object->hasTag("roof")) eng::send(object().parent(), "CheckOnBus"_n);
}

}  // namespace game
