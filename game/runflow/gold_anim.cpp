/*
 * Handlers for a coin effect's clip events: they pass the arrival up the hierarchy, sound it, and
 * finally detach and hide the object.
 */
#include "game/runflow/gold_anim.h"

#include "engine/core/messages.h"

namespace game {

using namespace eng::literals;

void GoldAnim::describe(eng::ClassBuilder<GoldAnim>& b) {
    b.field("hfx", &GoldAnim::hfx);
    b.field("clp", &GoldAnim::clp);
    b.message<&GoldAnim::GoneGold>("GoneGold");
    b.message<&GoldAnim::PlaySfx>("PlaySfx");
    b.message<&GoldAnim::CloseCoins>("CloseCoins");
}

void GoldAnim::PlaySfx() {
    if (eng::AudioSource* s = hfx.get(); s && !clp.empty()) s->playOneShot(clp);
}

void GoldAnim::GoneGold() {
    eng::send(object().grandparent(), "GoneGolds"_n);
    PlaySfx();
}

// Without a third ancestor the object keeps its parent, but it is still hidden.
void GoldAnim::CloseCoins() {
    if (eng::GameObject* home = object().ancestor(3)) object().setParent(home, false);
    object().setActive(false);
}

}  // namespace game
