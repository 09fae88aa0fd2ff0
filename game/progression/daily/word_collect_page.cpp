/*
 * Draws the word and its gift slots from the store and pays the open slot when it is pressed.
 * EnablePage and AutoPage both go through refresh, which reads today's gift state into days,
 * daygifts and dayId and leaves the open slot's name in activeName. PressedButton accepts that
 * name alone and clears it after a payment, so refresh has to run before a press can count.
 */
#include "game/progression/daily/word_collect_page.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/store/key_value_store.h"
#include "game/core/class_values.h"
#include "game/core/developer_keys.h"
#include "game/core/text_catalogue.h"
#include "game/progression/daily/daily_rules.h"
#include "game/progression/daily/daily_slots.h"
#include "game/progression/daily/daily_texts.h"
#include "game/progression/daily/word_letters.h"
#include "game/progression/daily/word_of_day.h"
#include "game/runflow/panels.h"

namespace game {

void WordCollectPage::describe(eng::ClassBuilder<WordCollectPage>& b) {
    daily::describePage(b);
    b.message<&WordCollectPage::PlayTwinkle>("PlayTwinkle");
}

const std::vector<float>* WordCollectPage::letterLayout(int letters) {
    // Neighbouring letters stand 92 apart and each row is centred on 0: four letters run from -138
    // to 138, five from -184 to 184.
    static const daily::LetterRows rows = {{-138, -46, 46, 138},
                                           {-184, -92, 0, 92, 184},
                                           {-230, -138, -46, 46, 138, 230},
                                           {-276, -184, -92, 0, 92, 184, 276}};
    return daily::rowFor(rows, letters);
}

void WordCollectPage::EnablePage() {
    refresh();
    panels::show(parts.bigGift.get());
}

void WordCollectPage::AutoPage() {
    refresh();
    PlayMpSfx(daily::kTabClip);
}

void WordCollectPage::PlayTwinkle() { daily::openingSound(parts.downbar.get(), parts.sfx, parts.clp); }

void WordCollectPage::OpenButtons() { parts.slotsChime(); }

void WordCollectPage::refresh() {
    eng::KeyValueStore& store = rt().store();
    const daily::WordGiftsToday today = daily::wordGiftsToday(store, rt().clock.localNow());
    dayLimit = daily::kWordSlots;
    std::copy(today.record.taken.begin(), today.record.taken.end(), days.begin());
    // The sixth entry is no slot: it holds the day stored for the word, which is why drawSlots
    // below gets a span of the first five.
    days[5] = today.record.wordDay;
    dayId = today.dayId;
    activeName.clear();

    const daily::SlotPage page = parts.slots(rt(), object(), daily::kWordSlots);
    const int rows = store.getInt("howtimes");
    for (int i = 0; i < daily::kWordSlots; ++i) daygifts[static_cast<std::size_t>(i)] = daily::wordGift(i, rows);
    // -1 stands for no open slot; activeName then stays empty, and PressedButton turns every slot
    // away.
    const int open = today.open ? dayId : -1;
    daily::drawSlots(page, std::span<const int>(days.data(), daily::kWordSlots), daygifts, open);
    drawWord();
    panels::setText(object().child("hint"), gameText(rt(), texts::kDailyWordHint));
    daily::placeSparkle(page, parts.coinFx.get(), open);
    if (open >= 0) activeName = daily::slotName(open);
    setBadge(today.open);
    daily::replaySlots(page);
}

void WordCollectPage::drawWord() {
    const eng::KeyValueStore& store = rt().store();
    const std::string word = store.getString("wordofday");
    wocnt = daily::letterCount(word);
    useword = store.getInt("useword");
    daily::layLetters(object().child("wb"), letterLayout(wocnt), 8);
    daily::drawLetters(object().child("wb"), word, useword);
}

void WordCollectPage::setBadge(bool on) {
    rt().context<ClassValues>().wordGiftCount = on ? 1 : 0;
    parts.setTabBadge("wrds", on);
}

// Only the open slot's press area shows; the gift and its taken mark land in
// one write, so a second press or a closed page cannot pay twice.
void WordCollectPage::PressedButton(const std::string& name) {
    const int index = daily::slotIndex(name, daily::kWordSlots);
    // Both tests are needed: index is used to write into days below, and a valid slot that is not
    // the open one must not pay.
    if (index < 0 || name != activeName) return;
    itemName = name;
    // The store has the last word: when it pays nothing, the page keeps its marks, badge and
    // activeName as they were.
    if (daily::takeWordGift(rt().store(), rt().clock.localNow()) <= 0) return;
    days[static_cast<std::size_t>(index)] = 1;
    days[5] = rt().store().getInt("safeday");
    parts.showTaken(parts.slots(rt(), object(), daily::kWordSlots), index);
    activeName.clear();
    setBadge(false);
}

void WordCollectPage::ItemEnabled(const std::string& name) {
    // The sparkle is shown when "d3" reports in, but not while the last slot is the open one or
    // when none is open.
    if (name != "d3" || activeName.empty() || activeName == daily::slotName(daily::kWordSlots - 1)) return;
    panels::show(parts.coinFx.get());
}

void WordCollectPage::update() {
    if (!rt().input.keyDown(eng::Key::T) || !developerKeysOn(rt())) return;
    // The stored word, not wocnt: the page may show before its clip drew it.
    rt().store().setInt("useword", daily::letterCount(rt().store().getString("wordofday")));
    // refresh reads the store again, so the letters and slots follow the "useword" just written.
    refresh();
}

void WordCollectPage::PlayMpSfx(int clip) { parts.playClip(clip); }

}  // namespace game
