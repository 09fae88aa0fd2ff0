/*
 * Shows the calendar page and handles presses on it. refresh() copies today's calendar into the
 * fields, redraws the slots and leaves the open slot's name in activeName, or an empty string when
 * none is open. The press, midnight and clip-end handlers all rely on that name, so a refresh has
 * to come before them. Payment goes through daily::takeCalendarDay, and the fields here merely
 * mirror the stored record.
 */
#include "game/progression/daily/daily_reward_page.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/store/key_value_store.h"
#include "game/core/class_values.h"
#include "game/core/text_catalogue.h"
#include "game/core/text_placeholders.h"
#include "game/progression/daily/daily_rules.h"
#include "game/progression/daily/daily_slots.h"
#include "game/progression/daily/daily_texts.h"
#include "game/runflow/panels.h"

namespace game {

void DailyRewardPage::describe(eng::ClassBuilder<DailyRewardPage>& b) {
    daily::describePage(b);
    b.message<&DailyRewardPage::DayChanged>("DayChanged");
}

void DailyRewardPage::EnablePage() {
    refresh();
    panels::show(parts.bigGift.get());
}

void DailyRewardPage::AutoPage() {
    refresh();
    PlayMpSfx(daily::kTabClip);
}

void DailyRewardPage::OpenButtons() { parts.slotsChime(); }

void DailyRewardPage::refresh() {
    eng::KeyValueStore& store = rt().store();
    const daily::CalendarToday today = daily::calendarToday(store, rt().clock.localNow());
    dayLimit = daily::kCalendarDays;
    std::copy(today.record.taken.begin(), today.record.taken.end(), days.begin());
    // Indices 0 to 6 are the taken marks and index 7 is the day of the year of the last take.
    days[7] = today.record.lastDay;
    dayId = today.dayId;
    activeName.clear();

    const TextCatalogue& words = gameTexts(rt());
    const int lan = words.current(store);
    const daily::SlotPage page = parts.slots(rt(), object(), daily::kCalendarDays);
    // Read after calendarToday, which may just have started a new cycle and raised this counter;
    // read earlier, it would price the pizza slot for the old cycle.
    const int cycles = store.getInt("hwtmsd");
    for (int i = 0; i < daily::kCalendarDays; ++i) {
        daygifts[static_cast<std::size_t>(i)] = daily::calendarGift(i, cycles);
        const std::string day = std::to_string(i + 1);
        const std::string caption = fillPlaceholders(words.get(texts::kDailyDay, lan), {{"day", day}});
        eng::GameObject* s = daily::slot(page, i);
        panels::setText(s ? s->find("head/cap") : nullptr, caption);
    }
    // dayId also names a slot while the calendar is closed (the one due tomorrow, or 7 after a
    // full cycle), so it counts as open only together with today.open.
    const int open = today.open ? dayId : -1;
    daily::drawSlots(page, std::span<const int>(days.data(), daily::kCalendarDays), daygifts, open);
    panels::setText(object().child("hint"), words.get(texts::kDailyDaysHint, lan));
    daily::placeSparkle(page, parts.coinFx.get(), open);
    if (open >= 0) activeName = daily::slotName(open);
    setBadge(today.open);
    // Comes last because the end of a slot's clip calls ItemEnabled, which needs activeName
    // already set.
    daily::replaySlots(page);
}

// The frame's clock at midnight: the page shown refreshes itself, and a
// coin day that has just opened sparkles at once.
void DailyRewardPage::DayChanged() {
    refresh();
    // The last slot gets no sparkle: placeSparkle leaves the effect parked under the page, and
    // showing it here would make it appear there.
    if (!activeName.empty() && activeName != daily::slotName(daily::kCalendarDays - 1))
        panels::show(parts.coinFx.get());
}

void DailyRewardPage::setBadge(bool on) {
    // The home button reads this same count, so its badge follows a take made here once it
    // redraws.
    rt().context<ClassValues>().dailyGiftCount = on ? 1 : 0;
    parts.setTabBadge("days", on);
}

// Only the open slot's press area shows; the gift and its taken mark land in
// one write, so a second press or a closed page cannot pay twice.
void DailyRewardPage::PressedButton(const std::string& name) {
    const int index = daily::slotIndex(name, daily::kCalendarDays);
    if (index < 0 || name != activeName) return;
    itemName = name;
    // The store and clock are asked again, so a page drawn earlier cannot pay for a slot that is
    // no longer open; a result of 0 leaves the page as it is.
    if (daily::takeCalendarDay(rt().store(), rt().clock.localNow()) <= 0) return;
    days[static_cast<std::size_t>(index)] = 1;
    days[7] = rt().clock.localNow().dayOfYear();
    parts.showTaken(parts.slots(rt(), object(), daily::kCalendarDays), index);
    // With the name empty, a further press fails the comparison at the top until a refresh opens a
    // slot again.
    activeName.clear();
    setBadge(false);
}

void DailyRewardPage::ItemEnabled(const std::string& name) {
    if (name != "d5" || activeName.empty() || activeName == daily::slotName(daily::kCalendarDays - 1)) return;
    panels::show(parts.coinFx.get());
}

void DailyRewardPage::PlayMpSfx(int clip) { parts.playClip(clip); }

}  // namespace game
