/*
 * Draws the gift for the day's current video count and leaves the waiting sign and click area to
 * videowait, which gets the same three child paths for both of its calls. The stored count drives
 * the drawing, and hvgt remembers which count is on the button, so showing it again redraws only
 * after the count has changed. The ready check runs at every showing, after any redraw.
 */
#include "game/menus/home_video_button.h"

#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/core/class_values.h"
#include "game/menus/button_relay.h"
#include "game/menus/video_wait.h"
#include "game/runflow/panels.h"

namespace game {

namespace {

// Both pictures and both amounts sit in the same places whatever the gift.
constexpr eng::Vec3 kPicturePos{0, -16, 0};
constexpr eng::Vec2 kPictureSize{164, 202};
constexpr eng::Vec3 kAmountPos{0, -28, 0};

// A missing object is skipped, and a null size leaves the rectangle's size alone, as for the
// amounts.
void place(eng::GameObject* o, eng::Vec3 pos, const eng::Vec2* size) {
    if (!o) return;
    o->setLocalPosition(pos);
    if (auto* r = o->get<eng::UiRect>(); r && size) r->size = *size;
}

}  // namespace

void HomeVideoButton::describe(eng::ClassBuilder<HomeVideoButton>& b) {
    b.field("sender", &HomeVideoButton::sender);
    b.field("dimges", &HomeVideoButton::dimges);
    b.field("hvgt", &HomeVideoButton::hvgt);
    b.message<&HomeVideoButton::SetAction>("SetAction");
    b.message<&HomeVideoButton::SetAdContent>("SetAdContent");
    b.message<&HomeVideoButton::CheckAdReady>("CheckAdReady");
    b.message<&HomeVideoButton::SetContent>("SetContent");
}

void HomeVideoButton::onEnable() {
    // At its default of -1, hvgt differs from any real count, so the first showing draws.
    if (rt().store().getInt("hgftvdyc") != hvgt) SetAdContent();
    CheckAdReady();
}

void HomeVideoButton::SetAction() { relay::sendName(sender, object()); }

void HomeVideoButton::SetAdContent() {
    eng::KeyValueStore& store = rt().store();
    const int today = rt().clock.localNow().dayOfYear();
    if (store.getInt("hgftvdy") != today) {
        // Day and count change together: the new day alone would carry the old count over.
        eng::StoreBatch day(store);
        store.setInt("hgftvdy", today);
        store.setInt("hgftvdyc", 0);
    }
    const int count = store.getInt("hgftvdyc");
    hvgt = count;
    // Counts 0 and 2 give "250" with picture 0; count 1 and those from 3 on give "2,000" with
    // picture 1.
    const bool pizza = paysPizza(count);
    // Display text only, to be kept in step with kPizzaGift and kCoinGift by hand.
    const char* amount = pizza ? "250" : "2,000";
    const std::size_t picture = pizza ? 0 : 1;
    static constexpr const char* kGifts[] = {"head/maske/g0", "head/maske/g1"};
    for (const char* path : kGifts) {
        eng::GameObject* g = object().find(path);
        if (!g) continue;
        // With too few entries in dimges the picture stays as it is, while the amount is still
        // written.
        if (picture < dimges.size()) panels::setPicture(rt(), g, dimges[picture].path);
        place(g, kPicturePos, &kPictureSize);
        eng::GameObject* n = g->child("n");
        panels::setText(n, amount);
        place(n, kAmountPos, nullptr);
    }
}

namespace {
constexpr videowait::Parts kParts{"head/maske", "head/load", "head/click"};
}

void HomeVideoButton::CheckAdReady() { videowait::checkAdReady(rt(), object(), kParts); }

void HomeVideoButton::SetContent() { videowait::setContent(object(), kParts); }

}  // namespace game
