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

using namespace eng::literals;

void DailyRewardPage::describe(eng::ClassBuilder<DailyRewardPage>& b) {
    b.field("downbar", &DailyRewardPage::downbar);
    b.field("bigGift", &DailyRewardPage::bigGift);
    b.field("sfx", &DailyRewardPage::sfx);
    b.field("hfx", &DailyRewardPage::hfx);
    b.field("clp", &DailyRewardPage::clp);
    b.field("dimges", &DailyRewardPage::dimges);
    b.field("coinFx", &DailyRewardPage::coinFx);
    b.field("collec", &DailyRewardPage::collec);
    b.field("gemFx", &DailyRewardPage::gemFx);
    b.message<&DailyRewardPage::EnablePage>("EnablePage");
    b.message<&DailyRewardPage::AutoPage>("AutoPage");
    b.message<&DailyRewardPage::OpenButtons>("OpenButtons");
    b.message<&DailyRewardPage::DayChanged>("DayChanged");
    b.message<&DailyRewardPage::PressedButton>("PressedButton");
    b.message<&DailyRewardPage::ItemEnabled>("ItemEnabled");
    b.message<&DailyRewardPage::PlayMpSfx>("PlayMpSfx");
}

void DailyRewardPage::EnablePage() {
    refresh();
    panels::show(bigGift.get());
}

void DailyRewardPage::AutoPage() {
    refresh();
    PlayMpSfx(daily::kTabClip);
}

void DailyRewardPage::OpenButtons() { daily::openingSound(downbar.get(), hfx, clp); }

void DailyRewardPage::refresh() {
    eng::KeyValueStore& store = rt().store();
    const daily::CalendarToday today = daily::calendarToday(store, rt().clock.localNow());
    dayLimit = daily::kCalendarDays;
    std::copy(today.record.taken.begin(), today.record.taken.end(), days.begin());
    days[7] = today.record.lastDay;
    dayId = today.dayId;
    activeName.clear();

    const TextCatalogue& words = gameTexts(rt());
    const int lan = words.current(store);
    const daily::SlotPage page{rt(), object(), dimges, daily::kCalendarDays};
    const int cycles = store.getInt("hwtmsd");
    for (int i = 0; i < daily::kCalendarDays; ++i) {
        daygifts[static_cast<std::size_t>(i)] = daily::calendarGift(i, cycles);
        const std::string day = std::to_string(i + 1);
        const std::string caption = fillPlaceholders(words.get(texts::kDailyDay, lan), {{"day", day}});
        eng::GameObject* s = daily::slot(page, i);
        panels::setText(s ? s->find("head/cap") : nullptr, caption);
    }
    const int open = today.open ? dayId : -1;
    daily::drawSlots(page, std::span<const int>(days.data(), daily::kCalendarDays), daygifts, open);
    panels::setText(object().child("hint"), words.get(texts::kDailyDaysHint, lan));
    daily::placeSparkle(page, coinFx.get(), open);
    if (open >= 0) activeName = daily::slotName(open);
    setBadge(today.open);
    daily::replaySlots(page);
}

// The frame's clock at midnight: the page shown refreshes itself, and a
// coin day that has just opened sparkles at once.
void DailyRewardPage::DayChanged() {
    refresh();
    if (!activeName.empty() && activeName != daily::slotName(daily::kCalendarDays - 1)) panels::show(coinFx.get());
}

void DailyRewardPage::setBadge(bool on) {
    rt().context<ClassValues>().dailyGiftCount = on ? 1 : 0;
    eng::GameObject* bar = downbar.get();
    if (eng::GameObject* war = bar ? bar->find("days/head/war") : nullptr) war->setActive(on);
}

// Only the open slot's press area shows; the gift and its taken mark land in
// one write, so a second press or a closed page cannot pay twice.
void DailyRewardPage::PressedButton(const std::string& name) {
    const int index = daily::slotIndex(name, daily::kCalendarDays);
    if (index < 0 || name != activeName) return;
    itemName = name;
    if (daily::takeCalendarDay(rt().store(), rt().clock.localNow()) <= 0) return;
    const daily::SlotPage page{rt(), object(), dimges, daily::kCalendarDays};
    days[static_cast<std::size_t>(index)] = 1;
    days[7] = rt().clock.localNow().dayOfYear();
    daily::showTaken(page, index, coinFx.get(), collec.get());
    daily::gemBurst(page, index, gemFx.get());
    activeName.clear();
    setBadge(false);
    PlayMpSfx(daily::kTakeClip);
    eng::send(object().root(), "UpdateAssets"_n);
}

void DailyRewardPage::ItemEnabled(const std::string& name) {
    if (name != "d5" || activeName.empty() || activeName == daily::slotName(daily::kCalendarDays - 1)) return;
    panels::show(coinFx.get());
}

void DailyRewardPage::PlayMpSfx(int clip) { daily::playClip(sfx, clp, clip); }

}  // namespace game
