/*
 * Keeps the home screen's daily button in step with the gifts that wait. CheckWarnings asks the
 * daily rules and stores two counts in the shared ClassValues; CheckEffect draws from those counts
 * alone, so it is enough when other code, such as the calendar page, has changed them. A press is
 * passed on to `sender` with the button's name.
 */
#include "game/progression/daily/day_button_on_main.h"

#include "engine/anim/animator.h"
#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/menus/button_relay.h"
#include "game/progression/daily/daily_rules.h"
#include "game/progression/daily/day_clock.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

void DayButtonOnMain::describe(eng::ClassBuilder<DayButtonOnMain>& b) {
    b.field("sender", &DayButtonOnMain::sender);
    b.message<&DayButtonOnMain::CheckWarnings>("CheckWarnings");
    b.message<&DayButtonOnMain::CheckEffect>("CheckEffect");
    b.message<&DayButtonOnMain::SetAction>("SetAction");
}

void showHomeBadge(eng::GameObject& button, bool waiting) {
    if (eng::GameObject* war = button.find("head/war")) war->setActive(waiting);
    if (eng::GameObject* icon = button.find("head/icon"))
        if (auto* a = icon->get<eng::Animator>()) {
            a->setEnabled(waiting);
            // The wobble is started only if it is not already the current state, so repeated
            // checks do not restart it.
            if (!waiting) a->play("rest"_n);
            else if (a->currentState() != "wobble"_n) a->play("wobble"_n);
        }
    if (eng::GameObject* zn = button.child("zn")) {
        if (waiting) panels::show(zn);
        else panels::hide(zn);
    }
}

void DayButtonOnMain::onEnable() { CheckWarnings(); }

void DayButtonOnMain::update() {
    // Ten calls out of eleven end here, which spares reading the clock on each update.
    if (++timer < kClockEvery) return;
    timer = 0;
    // The midnight window lasts 30 seconds and can be seen by many passes, so the flag lets just
    // the first one through.
    if (midnightDone == 0 && daily::justAfterMidnight(rt().clock.localNow())) {
        midnightDone = 1;
        CheckWarnings();
    }
}

void DayButtonOnMain::CheckWarnings() {
    ClassValues& v = rt().context<ClassValues>();
    eng::KeyValueStore& store = rt().store();
    // One reading of the clock serves both questions, so midnight cannot fall between them.
    const eng::LocalDateTime now = rt().clock.localNow();
    v.dailyGiftCount = daily::calendarGiftWaiting(store, now) ? 1 : 0;
    v.wordGiftCount = daily::wordGiftWaiting(store, now) ? 1 : 0;
    CheckEffect();
}

void DayButtonOnMain::CheckEffect() {
    const ClassValues& v = rt().context<ClassValues>();
    showHomeBadge(object(), v.dailyGiftCount > 0 || v.wordGiftCount > 0);
}

void DayButtonOnMain::SetAction() { relay::sendName(sender, object()); }

}  // namespace game
