/*
 * Switches on the gift item's animator and audio source when SetPage arrives.
 */
#include "game/progression/gifts/gift_page_controller.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"

namespace game {

void GiftPageController::describe(eng::ClassBuilder<GiftPageController>& b) {
    b.field("gftItem", &GiftPageController::gftItem);
    b.message<&GiftPageController::SetPage>("SetPage");
}

void GiftPageController::SetPage() {
    eng::GameObject* gift = gftItem.get();
    if (!gift) return;
    // Each is looked up on its own, so an item with just one still gets it started.
    if (auto* a = gift->get<eng::Animator>()) a->setEnabled(true);
    if (auto* s = gift->get<eng::AudioSource>()) s->setEnabled(true);
}

}  // namespace game
