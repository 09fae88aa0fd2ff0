/*
 * Plays "anim1" on the linked animator at start and again on each SetHandAnim message; without an
 * animator it does nothing.
 */
#include "game/world/street_character.h"

#include "engine/anim/animator.h"
#include "engine/runtime.h"

namespace game {

using namespace eng::literals;

void StreetCharacter::describe(eng::ClassBuilder<StreetCharacter>& b) {
    b.field("anim", &StreetCharacter::anim);
    b.message<&StreetCharacter::SetHandAnim>("SetHandAnim");
}

void StreetCharacter::start() { SetHandAnim(); }

void StreetCharacter::SetHandAnim() {
    if (eng::Animator* a = anim.get()) a->play("anim1"_n);
}

}  // namespace game
