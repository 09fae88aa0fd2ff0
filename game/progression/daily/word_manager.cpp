/*
 * Shows the word of the day as letter pictures and marks the collected ones. The work starts in
 * awake, which turns the stored word into picture numbers in wordids and places the slots;
 * SetWordCnvs later uses those numbers to swap pictures, so it depends on awake having run.
 * CloseCnvs ends the strip and may hand over to the word gift.
 */
#include "game/progression/daily/word_manager.h"

#include "engine/runtime.h"
#include "engine/store/key_value_store.h"
#include "game/progression/daily/daily_rules.h"
#include "game/progression/daily/word_of_day.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

void WordManager::describe(eng::ClassBuilder<WordManager>& b) {
    b.field("unfoc", &WordManager::unfoc);
    b.field("onfoc", &WordManager::onfoc);
    b.field("grarea", &WordManager::grarea);
    b.field("wift", &WordManager::wift);
    b.message<&WordManager::SetWordCnvs>("SetWordCnvs");
    b.message<&WordManager::WordClosing>("WordClosing");
    b.message<&WordManager::CloseCnvs>("CloseCnvs");
    b.message<&WordManager::CheckDeviceRatio>("CheckDeviceRatio");
}

// The letters stand 86 to 88 apart, centred on 0; three of them sit at -86, 0 and 86.
const std::vector<float>* WordManager::slotLayout(int letters) {
    static const std::vector<float> k3{-86, 0, 86};
    static const std::vector<float> k4{-130, -43, 43, 130};
    static const std::vector<float> k5{-172, -86, 0, 86, 172};
    static const std::vector<float> k6{-218, -130, -43, 43, 130, 218};
    switch (letters) {
        case 3: return &k3;
        case 4: return &k4;
        case 5: return &k5;
        case 6: return &k6;
        default: return nullptr;
    }
}

// Every letter starts as not collected; SetWordCnvs lights the collected ones
// as the strip's clip reaches them.
void WordManager::awake() {
    const eng::KeyValueStore& store = rt().store();
    std::string word = store.getString("wordofday");
    // With no word stored yet, the list entry for "wordid" is drawn; the store itself is not
    // changed.
    if (word.empty()) word = daily::wordAt(store.getInt("wordid"));
    wordids.clear();
    for (char c : word) wordids.push_back(daily::letterCode(c));
    wocnt = static_cast<int>(wordids.size());
    const std::vector<float>* xs = slotLayout(wocnt);
    for (int i = 0; i < kSlots; ++i) {
        eng::GameObject* slot = object().child(std::to_string(i));
        if (!slot) continue;
        slot->setActive(i < wocnt);
        if (i >= wocnt) continue;
        eng::Vec3 p = slot->localPosition();
        // A word length without a layout keeps the x the scene gave the slot.
        if (xs) p.x = (*xs)[static_cast<std::size_t>(i)];
        slot->setLocalPosition(p);
        // A 'C' has the number 2, so with the default folder its picture is
        // "textures/task/unfoc/2".
        panels::setPicture(rt(), slot->child("in"), unfoc + "/" + std::to_string(wordids[static_cast<std::size_t>(i)]));
    }
    // Comes after the placing, and changes y alone, so the x set above stays.
    CheckDeviceRatio();
}

// On a very tall screen the letters sit lower, clear of the top of the screen.
void WordManager::CheckDeviceRatio() {
    itemy = panels::tallScreen(rt()) ? kTallY : 0;
    for (int i = 0; i < kSlots; ++i)
        if (eng::GameObject* slot = object().child(std::to_string(i))) {
            eng::Vec3 p = slot->localPosition();
            p.y = itemy;
            slot->setLocalPosition(p);
        }
}

void WordManager::SetWordCnvs() {
    useword = rt().store().getInt("useword");
    // "useword" is read from the store and may exceed the word's length; the other two limits keep
    // the index inside wordids and the slots. With useword 2, slots 0 and 1 light up.
    for (int i = 0; i < useword && i < wocnt && i < kSlots; ++i) {
        eng::GameObject* slot = object().child(std::to_string(i));
        if (!slot) continue;
        panels::setPicture(rt(), slot, grarea.path);
        panels::setPicture(rt(), slot->child("in"), onfoc + "/" + std::to_string(wordids[static_cast<std::size_t>(i)]));
    }
    eng::send(rt().mainCamera(), "PlaySos"_n, 2);
}

void WordManager::WordClosing() { eng::send(rt().mainCamera(), "PlaySos"_n, 3); }

void WordManager::CloseCnvs() {
    // The store is asked as the strip closes, so a slice already paid for this word does not bring
    // the gift up again.
    if (eng::GameObject* gift = wift.get(); gift && daily::runWordGiftOpen(rt().store())) gift->setActive(true);
    object().setActive(false);
}

}  // namespace game
