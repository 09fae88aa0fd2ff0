/*
 * Draws the slots of a daily page, moves the effects among them and plays the page sounds. Parts
 * are found by child name, from page to slot to head, and drawing skips a slot whose head is
 * missing. drawSlots paints the whole row from marks and gift amounts, while showTaken changes a
 * single slot after a take. The sparkle and the burst are single objects moved from slot to slot,
 * whereas the gem effect is copied for each use.
 */
#include "game/progression/daily/daily_slots.h"

#include "engine/core/name.h"
#include "engine/runtime.h"
#include "game/menus/menu_sound.h"
#include "game/runflow/panels.h"

namespace game::daily {

using namespace eng::literals;

namespace {

void setShown(eng::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

// Declared ahead because showTaken calls it before its definition further down.
void burst(const SlotPage& p, eng::GameObject* effect, int index);

}  // namespace

std::string slotName(int index) { return "d" + std::to_string(index); }

eng::GameObject* slot(const SlotPage& p, int index) { return p.page.child(slotName(index)); }

// Whole names are compared, so "d5" on a page of five slots, or a name such as "d01", gives -1.
int slotIndex(const std::string& name, int count) {
    for (int i = 0; i < count; ++i)
        if (name == slotName(i)) return i;
    return -1;
}

void drawSlot(const SlotPage& p, int index, SlotLook look) {
    eng::GameObject* s = slot(p, index);
    eng::GameObject* head = s ? s->child("head") : nullptr;
    if (!head) return;
    const bool last = index == p.count - 1;
    // Open and taken share picture 1; the badge and the tick below tell them apart.
    const std::size_t picture = look == SlotLook::Waiting ? 0 : 1;
    // The size test leaves the picture alone when the list is too short.
    if (!last && picture < p.dimges.size()) panels::setPicture(p.rt, head, p.dimges[picture].path);
    eng::GameObject* imge = head->child("imge");
    setShown(imge ? imge->child("war") : nullptr, look == SlotLook::Open);
    setShown(imge ? imge->child("ok") : nullptr, look == SlotLook::Taken);
    setShown(head->child("click"), look == SlotLook::Open);
    setShown(head->child("cap"), look != SlotLook::Taken);
}

void drawGift(const SlotPage& p, int index, int amount, bool pizza) {
    eng::GameObject* s = slot(p, index);
    eng::GameObject* imge = s ? s->find("head/imge") : nullptr;
    if (!imge) return;
    panels::setGroupedNumber(imge->child("in"), amount);
    panels::setPicture(p.rt, imge->child("icn"), pizza ? "textures/icons/pizza" : "textures/icons/coin");
}

void replaySlots(const SlotPage& p) {
    for (int i = 0; i < p.count; ++i) panels::play(slot(p, i), "none"_n);
}

void putOn(eng::GameObject* effect, eng::GameObject* target, eng::Vec3 at) {
    eng::GameObject* head = target ? target->child("head") : nullptr;
    if (!effect || !head) return;
    effect->setParent(head, false);
    // Position and scale are relative to the parent, so they are set after the move to the new
    // head.
    effect->setLocalPosition(at);
    effect->setLocalScale({1, 1, 1});
    // Switched off first, so an effect still showing from its last use is shown afresh.
    effect->setActive(false);
    panels::show(effect);
}

void drawSlots(const SlotPage& p, std::span<const int> taken, std::span<const int> gifts, int open) {
    for (int i = 0; i < p.count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (k < gifts.size()) drawGift(p, i, gifts[k], i == p.count - 1);
        SlotLook look = k < taken.size() && taken[k] == 1 ? SlotLook::Taken : SlotLook::Waiting;
        // Open overrides the mark, and -1 matches no index, so a closed page shows just taken and
        // waiting slots.
        if (i == open) look = SlotLook::Open;
        drawSlot(p, i, look);
    }
}

void placeSparkle(const SlotPage& p, eng::GameObject* coinFx, int open) {
    // Parked first, so a sparkle left on an earlier slot goes away even when no slot, or the last
    // one, is open.
    park(coinFx, p.page);
    if (open >= 0 && open != p.count - 1) putOn(coinFx, slot(p, open), {0, 8, 0});
}

void showTaken(const SlotPage& p, int index, eng::GameObject* coinFx, eng::GameObject* collec) {
    drawSlot(p, index, SlotLook::Taken);
    park(coinFx, p.page);
    burst(p, collec, index);
}

namespace {

// The coins (or the pizza, from the last slot) rising from a taken slot.
void burst(const SlotPage& p, eng::GameObject* effect, int index) {
    // The same effect object serves every slot, so its picture is set before each burst: pizza for
    // the last slot, a coin for the others.
    panels::setPicture(p.rt, effect, index == p.count - 1 ? "textures/icons/pizza" : "textures/icons/coin");
    putOn(effect, slot(p, index), {0, 40, 0});
}

}  // namespace

void gemBurst(const SlotPage& p, int index, const eng::GameObject* gemFx) {
    eng::GameObject* s = slot(p, index);
    eng::GameObject* head = s ? s->child("head") : nullptr;
    if (index != p.count - 1 || !gemFx || !head) return;
    // The source object is const and stays untouched; position, rotation and scale are then reset
    // so the copy sits squarely on the head.
    eng::GameObject* copy = p.rt.world.instantiate(*gemFx, head);
    copy->setLocalPosition({0, 0, 0});
    copy->setLocalEuler({0, 0, 0});
    copy->setLocalScale({1, 1, 1});
    copy->setActive(true);
}

void park(eng::GameObject* effect, eng::GameObject& page) {
    if (!effect) return;
    effect->setActive(false);
    effect->setParent(&page, false);
}

void playClip(const eng::CompRef<eng::AudioSource>& sfx, const std::vector<eng::SoundRef>& clips, int k) {
    // The size is cast to int so that a negative k is compared as a signed number, and the index
    // is converted back only once it is known to be in range.
    if (k >= 0 && k < static_cast<int>(clips.size())) menusound::play(sfx, clips[static_cast<std::size_t>(k)]);
}

void openingSound(eng::GameObject* downbar, const eng::CompRef<eng::AudioSource>& source,
                  const std::vector<eng::SoundRef>& clips) {
    if (downbar && !downbar->activeSelf()) downbar->setActive(true);
    playClip(source, clips, 0);
}

}  // namespace game::daily
