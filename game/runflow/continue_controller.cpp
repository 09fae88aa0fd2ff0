/*
 * Drives one continue offer from PizzaCount, which resets it and sets its price, to GoneMe, which
 * reports the outcome to the main camera. In between, the first of a paid ticket press,
 * SetMaxRewVideo or TimeEnded decides: close sets closing_, and the others check that flag and do
 * nothing more. willtype carries the choice over to GoneMe. The remaining methods start the
 * countdown or fill in texts, numbers and the video button.
 */
#include "game/runflow/continue_controller.h"

#include "engine/anim/animator.h"
#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/core/text_catalogue.h"
#include "game/runflow/panels.h"
#include "game/runflow/runflow_texts.h"

namespace game {

using namespace eng::literals;

void ContinueController::describe(eng::ClassBuilder<ContinueController>& b) {
    b.field("willtype", &ContinueController::willtype);
    b.field("gocnt", &ContinueController::gocnt);
    b.message<&ContinueController::PizzaCount>("PizzaCount");
    b.message<&ContinueController::CameMe>("CameMe");
    b.message<&ContinueController::TimeEnded>("TimeEnded");
    b.message<&ContinueController::PressedButton>("PressedButton");
    b.message<&ContinueController::SetMaxRewVideo>("SetMaxRewVideo");
    b.message<&ContinueController::GoneMe>("GoneMe");
    b.message<&ContinueController::CheckAdReady>("CheckAdReady");
    b.message<&ContinueController::SetContent>("SetContent");
    b.message<&ContinueController::SetLanguage>("SetLanguage");
}

ClassValues& ContinueController::values() const { return rt().context<ClassValues>(); }

void ContinueController::PizzaCount(int cnt) {
    // A new offer: nothing is decided yet.
    closing_ = false;
    willtype = 0;
    gocnt = cnt;
    panels::setNumber(item("items/bg/free/txt"), cnt);
}

void ContinueController::CameMe() {
    // The countdown starts from its first second on every offer (held still
    // while a video asked for is on its way).
    eng::GameObject* count = countdown();
    auto* a = count ? count->get<eng::Animator>() : nullptr;
    if (!a || closing_) return;
    a->setEnabled(true);
    a->play("count"_n);
}

// willtype has to be set by the time GoneMe runs, as it alone decides there whether the run goes
// on.
void ContinueController::close(int how) {
    closing_ = true;
    willtype = how;
    // The countdown stops where it is, so its end cannot undo the decision.
    if (eng::GameObject* count = countdown())
        if (auto* a = count->get<eng::Animator>()) a->setEnabled(false);
    panels::play(&object(), eng::Name(panels::kClose));
}

void ContinueController::TimeEnded() {
    if (!closing_) close(kTimedOut);
}

// Only the button named free pays with tickets. With 5 in kvtckt and a price of 2, 3 are stored
// and shown in both places; with 1 nothing changes and the offer stays open.
void ContinueController::PressedButton(const std::string& name) {
    if (name != "free" || closing_) return;
    eng::KeyValueStore& store = rt().store();
    const int tickets = store.getInt("kvtckt");
    if (tickets < gocnt) return;  // too few: the countdown goes on
    store.setInt("kvtckt", tickets - gocnt);
    panels::setNumber(item("items/bg/gem/txt"), tickets - gocnt);
    panels::setNumber(item("items/have/in"), tickets - gocnt);
    close(kGranted);
}

// Grants the continue without touching kvtckt; once a decision has been made it returns early and
// leaves gameid alone as well.
void ContinueController::SetMaxRewVideo() {
    if (closing_) return;
    close(kGranted);
    values().gameid = 0;
}

void ContinueController::GoneMe() {
    eng::GameObject* camera = rt().mainCamera();
    if (willtype == kGranted) {
        eng::send(camera, "Goon"_n);
        object().setActive(false);
    } else {
        // The results follow; the panel goes with the whole canvas.
        eng::send(camera, "EndAfterContinue"_n);
    }
}

// The ticket count is refreshed on every call, even when a video is ready; only a videoAdReady of
// 0 swaps the button to its loading state, which SetContent reverses.
void ContinueController::CheckAdReady() {
    panels::setNumber(item("items/bg/gem/txt"), rt().store().getInt("kvtckt"));
    if (values().videoAdReady != 0) return;
    panels::hide(item("items/bg/video/rew"));
    panels::hide(item("items/bg/video/tch"));
    panels::show(item("items/bg/video/load"));
}

void ContinueController::SetContent() {
    panels::hide(item("items/bg/video/load"));
    panels::show(item("items/bg/video/rew"));
    panels::show(item("items/bg/video/tch"));
}

void ContinueController::SetLanguage() {
    eng::KeyValueStore& store = rt().store();
    panels::setText(item("items/bgon/capbg/cap"), gameText(rt(), texts::kContinueCaption));
    panels::setText(item("items/bgon/video/txt"), gameText(rt(), texts::kContinueVideo));
    panels::setPicture(rt(), item("items/bgon/char"), "textures/continue/char" + std::to_string(store.getInt("scoud")));
    panels::setNumber(item("items/have/in"), store.getInt("kvtckt"));
}

}  // namespace game
