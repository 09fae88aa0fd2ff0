/*
 * Draws the daily task panel from the store each time it is enabled: today's word, tomorrow's word
 * and the next gift. After that only the countdown is refreshed, from update. awake has to record
 * the slots' scene positions and picture before drawToday first changes them, as later draws fall
 * back on those values. The closing messages come in two steps, so the parent's menu returns
 * before this panel is hidden.
 */
#include "game/menus/classic/daily_task_manager.h"

#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/menus/menu_sound.h"
#include "game/progression/daily/daily_records.h"
#include "game/progression/daily/day_clock.h"
#include "game/progression/daily/word_of_day.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

namespace {

constexpr int kLastWordSlot = 4;  // the word page's pizza slot

}  // namespace

void DailyTaskManager::describe(eng::ClassBuilder<DailyTaskManager>& b) {
    b.field("unfoc", &DailyTaskManager::unfoc);
    b.field("onfoc", &DailyTaskManager::onfoc);
    b.field("grarea", &DailyTaskManager::grarea);
    b.field("word", &DailyTaskManager::word);
    b.field("toword", &DailyTaskManager::toword);
    b.field("sfx", &DailyTaskManager::sfx);
    b.field("bend", &DailyTaskManager::bend);
    b.message<&DailyTaskManager::SceneOpening>("SceneOpening");
    b.message<&DailyTaskManager::SceneClosing>("SceneClosing");
    b.message<&DailyTaskManager::SceneClosed>("SceneClosed");
}

// Gives x positions 100 apart and centred on 0, so three letters stand at -100, 0 and 100, and
// four at -150, -50, 50 and 150. The vectors are static, so the returned pointer stays valid.
// Callers must handle nullptr, the result for other letter counts.
const std::vector<float>* DailyTaskManager::slotLayout(int letters) {
    static const std::vector<float> k3{-100, 0, 100};
    static const std::vector<float> k4{-150, -50, 50, 150};
    static const std::vector<float> k5{-200, -100, 0, 100, 200};
    switch (letters) {
        case 3: return &k3;
        case 4: return &k4;
        case 5: return &k5;
        default: return nullptr;
    }
}

// The slots' places and picture as the scene lays them out, for the words
// drawn later in the panel's life.
void DailyTaskManager::awake() {
    timeArea = eng::ObjRef(object().find("items/bgon/time/in"));
    if (eng::GameObject* slots = word.get())
        for (int i = 0; i < kSlots; ++i)
            if (eng::GameObject* slot = slots->child(std::to_string(i))) {
                // Saved because drawToday overwrites x: after a five-letter word has moved the
                // slots, a six-letter one can still return to the scene's places.
                sceneX_[static_cast<std::size_t>(i)] = slot->localPosition().x;
                // One picture serves all the slots: the last slot with an Image decides it.
                if (const auto* image = slot->get<eng::Image>()) slotPicture_ = image->sprite.path;
            }
}

void DailyTaskManager::onEnable() {
    drawToday();
    drawTomorrow();
    drawReward();
    timer = 0;
    showTime();
    panels::play(&object(), "none"_n);
}

void DailyTaskManager::update() {
    // Counts updates, not seconds: 60 calls return here and the 61st resets the counter and
    // redraws, about once a second at 60 updates a second.
    if (++timer < kClockEvery) return;
    timer = 0;
    showTime();
}

void DailyTaskManager::showTime() {
    timezone = daily::untilMidnight(rt().clock.localNow(), " : ");
    panels::setText(timeArea.get(), timezone);
}

// Takes the word, turns each letter into the code that names its picture, then sets up the six
// slots. For a five-letter word with "useword" 2, slots 0 and 1 get the collected pictures, slots
// 2 to 4 the uncollected ones, and slot 5 is switched off. An empty word switches off all the
// slots.
void DailyTaskManager::drawToday() {
    const eng::KeyValueStore& store = rt().store();
    std::string today = store.getString("wordofday");
    // Without a stored word, the list entry at "wordid" is drawn instead.
    if (today.empty()) today = daily::wordAt(store.getInt("wordid"));
    wordids.clear();
    for (char c : today) wordids.push_back(daily::letterCode(c));
    wocnt = static_cast<int>(wordids.size());
    useword = store.getInt("useword");
    eng::GameObject* slots = word.get();
    if (!slots) return;
    const std::vector<float>* xs = slotLayout(wocnt);
    for (int i = 0; i < kSlots; ++i) {
        eng::GameObject* slot = slots->child(std::to_string(i));
        if (!slot) continue;
        slot->setActive(i < wocnt);
        // Past this point i is below wocnt, which keeps the index into wordids and into the layout
        // vector within range.
        if (i >= wocnt) continue;
        eng::Vec3 p = slot->localPosition();
        p.x = xs ? (*xs)[static_cast<std::size_t>(i)] : sceneX_[static_cast<std::size_t>(i)];
        p.y = 0;
        slot->setLocalPosition(p);
        const bool collected = i < useword;
        // The slot picture is set in both cases, because a slot that held a collected letter may
        // hold an uncollected one at the next opening.
        panels::setPicture(rt(), slot, collected ? grarea.path : slotPicture_);
        const std::string& sheet = collected ? onfoc : unfoc;
        panels::setPicture(rt(), slot->child("in"), sheet + "/" + std::to_string(wordids[static_cast<std::size_t>(i)]));
    }
}

void DailyTaskManager::drawTomorrow() {
    eng::GameObject* slots = toword.get();
    if (!slots) return;
    const int next = rt().store().getInt("wordid") + 1;
    // The list wraps around: when "wordid" is the last index, next equals kWordCount and entry 0
    // is shown.
    const std::string_view tomorrow = daily::wordAt(next >= daily::kWordCount ? 0 : next);
    for (int i = 0; i < kSlots; ++i) {
        eng::GameObject* slot = slots->child(std::to_string(i));
        if (!slot) continue;
        // Tomorrow's slots are only switched on or off and given pictures; unlike today's, they
        // keep their scene positions whatever the word's length.
        const bool used = i < static_cast<int>(tomorrow.size());
        slot->setActive(used);
        if (used) panels::setPicture(rt(), slot->child("in"), unfoc + "/" + std::to_string(daily::letterCode(tomorrow[static_cast<std::size_t>(i)])));
    }
}

// The gift the word opens on the word page: its next slot (after the fifth,
// the first of the next row).
void DailyTaskManager::drawReward() {
    eng::KeyValueStore& store = rt().store();
    const daily::WordGiftRecord r = daily::readWordGifts(store, rt().clock.localNow());
    int slot = daily::firstOpen(r.taken);
    // Must be worked out before slot is reset to 0, since a negative slot is what adds the extra
    // row. With "howtimes" 2 and no open slot, the gift shown is wordGift(0, 3); with slot 3 open
    // it is wordGift(3, 2).
    const int rows = store.getInt("howtimes") + (slot < 0 ? 1 : 0);
    if (slot < 0) slot = 0;
    panels::setGroupedNumber(object().find("items/bgon/rew/in"), daily::wordGift(slot, rows));
    panels::setPicture(rt(), object().find("items/bgon/rew/icn"),
                       slot == kLastWordSlot ? "textures/icons/pizza" : "textures/icons/coin");
}

void DailyTaskManager::SceneOpening() { menusound::play(sfx, bend); }

void DailyTaskManager::SceneClosing() { eng::send(object().parent(), "GoneDailyTask"_n); }

void DailyTaskManager::SceneClosed() { object().setActive(false); }

}  // namespace game
