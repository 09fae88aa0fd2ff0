/*
 * Runs the two-tab daily frame: opening it or pressing a tab leads to showPage, which sets pageId
 * and brings tabs, backdrops, glow, title and page in line with it. Separately, update drives
 * tick, which redraws the countdown and, just after midnight, recounts the waiting gifts and tells
 * the visible page to refresh. Both paths draw the badges from the counts in the shared
 * ClassValues, so those must be set before drawBadges runs.
 */
#include "game/progression/daily/daily_pages_head.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/core/text_catalogue.h"
#include "game/progression/daily/daily_rules.h"
#include "game/progression/daily/day_clock.h"
#include "game/progression/daily/daily_texts.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

namespace {

// In the order of the page ids, 0 words and 1 days; drawBadges and showPage index by it.
constexpr const char* kTabs[2] = {"card/downbar/wrds", "card/downbar/days"};

}  // namespace

void DailyPagesHead::describe(eng::ClassBuilder<DailyPagesHead>& b) {
    b.field("gemStack", &DailyPagesHead::gemStack);
    b.field("bonusdays", &DailyPagesHead::bonusdays);
    b.field("downpages", &DailyPagesHead::downpages);
    b.field("dbtns", &DailyPagesHead::dbtns);
    b.field("timeArea", &DailyPagesHead::timeArea);
    b.message<&DailyPagesHead::DailyFirstPage>("DailyFirstPage");
    b.message<&DailyPagesHead::PressedButton>("PressedButton");
}

void DailyPagesHead::awake() { tick(); }

void DailyPagesHead::update() {
    // The clock is redrawn on every 11th update, which is enough for a text that changes once a
    // second.
    if (++timer < kClockEvery) return;
    timer = 0;
    tick();
}

void DailyPagesHead::tick() {
    const eng::LocalDateTime now = rt().clock.localNow();
    if (daily::justAfterMidnight(now) && updateState == 0) {
        // Set at once, so that later ticks within the same window after midnight do not repeat the
        // refresh.
        updateState = 1;
        // The home button is hidden under the frame: the badges are counted here.
        ClassValues& v = rt().context<ClassValues>();
        v.dailyGiftCount = daily::calendarGiftWaiting(rt().store(), now) ? 1 : 0;
        v.wordGiftCount = daily::wordGiftWaiting(rt().store(), now) ? 1 : 0;
        drawBadges();
        eng::GameObject* words = part("card/page1");
        eng::GameObject* days = part("card/page2");
        // The two pages listen to different messages, and a hidden page gets none.
        if (panels::shown(words)) eng::send(words, "EnablePage"_n);
        else if (panels::shown(days)) eng::send(days, "DayChanged"_n);
    }
    timezone = daily::untilMidnight(now, " . ");
    panels::setText(timeArea.get(), timezone);
}

// The frame opens on the words page, whichever tab was used last. The tick at the end fills the
// countdown without waiting for the next clock step.
void DailyPagesHead::DailyFirstPage() {
    panels::setText(part("card/downbar/wrds/txt"), gameText(rt(), texts::kDailyWordTab));
    panels::setText(part("card/downbar/days/txt"), gameText(rt(), texts::kDailyDaysTab));
    panels::setText(part("card/time/cap"), gameText(rt(), texts::kDailyNewDay));
    // The page behind the other tab may still show from the last opening.
    pageId = 1;
    showPage(0, false);
    tick();
}

void DailyPagesHead::PressedButton(const std::string& name) {
    // A press on the tab already selected is ignored; showPage would otherwise hide the page and
    // bring it in again.
    if (name == "wrds" && pageId == 1) showPage(0, true);
    else if (name == "days" && pageId == 0) showPage(1, true);
}

void DailyPagesHead::drawBadges() {
    const ClassValues& v = rt().context<ClassValues>();
    // Words first, to match kTabs; the two fields are easy to swap.
    const int counts[2] = {v.wordGiftCount, v.dailyGiftCount};
    for (int i = 0; i < 2; ++i)
        if (eng::GameObject* war = part((std::string(kTabs[i]) + "/head/war").c_str())) war->setActive(counts[i] > 0);
}

// The selected tab's picture and glow, the title, the badges, and the page;
// a page refreshes itself as it appears (its opening clip, or "auto" when
// its tab brings it).
void DailyPagesHead::showPage(int id, bool byTab) {
    pageId = id;
    drawBadges();
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* tab = part(kTabs[i]);
        eng::GameObject* head = tab ? tab->child("head") : nullptr;
        // Picks the picture from dbtns: 1 for the selected tab, 0 for the other.
        const std::size_t look = i == id ? 1 : 0;
        if (look < dbtns.size()) panels::setPicture(rt(), head, dbtns[look].path);
        if (static_cast<std::size_t>(i) < downpages.size()) {
            if (i == id) panels::show(downpages[static_cast<std::size_t>(i)].get());
            else panels::hide(downpages[static_cast<std::size_t>(i)].get());
        }
    }
    if (eng::GameObject* gem = gemStack.get(); gem && static_cast<std::size_t>(id) < bonusdays.size()) {
        if (eng::GameObject* place = bonusdays[static_cast<std::size_t>(id)].get()) {
            // One glow object serves both tabs, so it moves under the selected tab's place and its
            // local position and scale are reset to sit exactly there.
            gem->setParent(place, false);
            gem->setLocalPosition({0, 0, 0});
            gem->setLocalScale({1, 1, 1});
            panels::show(gem);
        }
    }
    panels::setText(part("card/upbar/cap"), gameText(rt(), id == 0 ? texts::kDailyWordTitle : texts::kDailyRewardsTitle));
    eng::GameObject* shown = part(id == 0 ? "card/page1" : "card/page2");
    panels::hide(part(id == 0 ? "card/page2" : "card/page1"));
    // Hidden before it is shown, so that a page still visible from before appears afresh and
    // refreshes itself.
    panels::hide(shown);
    panels::show(shown);
    if (byTab) panels::play(shown, "auto"_n);
}

}  // namespace game
