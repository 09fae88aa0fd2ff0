/*
 * Sells levels for four boosters and draws their state on the shop page. Coins and levels live in
 * the profile store, and each drawing reads them from there. SetContents fills the prices and
 * draws every item; PressedButton leads to BuyBox, which pays, raises the level and puts the hit
 * marker on the new dot. The item itself is redrawn later, when SetTaken arrives for the one
 * remembered in pressedId.
 */
#include "game/menus/boost_header.h"

#include <algorithm>
#include <array>

#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/core/grouped_number.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

namespace {

// Indexed by the level already owned: the step from 0 to 1 costs 500, the step from 4 to 5 costs
// 2500.
constexpr std::array<int, BoostHeader::kMaxLevel> kLevelPrices = {500, 750, 1000, 1500, 2500};
// The hit marker sits on the dot of the level just reached (1..5).
constexpr std::array<float, BoostHeader::kMaxLevel> kHitX = {-208, -104, 0, 104, 208};
constexpr float kHitY = 20;
// Where the sparkle of a purchase starts, below the item's price tag.
constexpr eng::Vec3 kMovieAt{-70, -150, 0};
// A booster at its top level shows "Max." on its tag, moved here.
constexpr eng::Vec3 kMaxTextAt{50, 8, 0};
constexpr const char* kMaxText = "Max.";
// The notice's place next to each of the four items (any other: the first).
constexpr float kWarnX = 40;

float warningY(int k) {
    switch (k) {
        case 1: return 315;
        case 2: return 10;
        case 3: return -295;
        default: return 620;
    }
}

// Names of the child objects, counted from 0: at level 3 the dots "0", "1" and "2" are lit.
constexpr const char* kDots[] = {"0", "1", "2", "3", "4"};
constexpr const char* kItemNames[] = {"0", "1", "2", "3"};

}  // namespace

void BoostHeader::describe(eng::ClassBuilder<BoostHeader>& b) {
    b.field("items", &BoostHeader::items);
    b.field("movies", &BoostHeader::movies);
    b.field("hitit", &BoostHeader::hitit);
    b.field("yllw", &BoostHeader::yllw);
    b.field("maxtex", &BoostHeader::maxtex);
    b.field("pressedId", &BoostHeader::pressedId);
    b.field("prices", &BoostHeader::prices);
    b.message<&BoostHeader::PressedButton>("PressedButton");
    b.message<&BoostHeader::SetTaken>("SetTaken");
    b.message<&BoostHeader::SetContents>("SetContents");
    b.message<&BoostHeader::ShowWarning>("ShowWarning");
}

// 0 here means there is no such step, not that it is free; BuyBox turns away a top level before it
// asks for a price.
int BoostHeader::priceOf(int level) {
    if (level < 0 || level >= kMaxLevel) return 0;
    return kLevelPrices[static_cast<std::size_t>(level)];
}

std::string BoostHeader::IntToString(int value) { return groupedNumber(value); }

// The prices field goes first, and the built-in table covers levels it has no entry for, such as
// before SetContents has filled it.
int BoostHeader::priceAt(int level) const {
    if (level >= 0 && static_cast<std::size_t>(level) < prices.size()) return prices[static_cast<std::size_t>(level)];
    return priceOf(level);
}

// Store keys count from 1 while items count from 0: item 0 is kept under "e1", item 3 under "e4".
// Changing this would lose the levels players have saved.
std::string BoostHeader::levelKey(int item) { return "e" + std::to_string(item + 1); }

void BoostHeader::fillPrices() { prices.assign(kLevelPrices.begin(), kLevelPrices.end()); }

// A level outside 0..5 (a damaged profile) reads as the nearest one.
int BoostHeader::levelOf(int i) const { return std::clamp(rt().store().getInt(levelKey(i)), 0, kMaxLevel); }

eng::GameObject* BoostHeader::item(int i) const {
    eng::GameObject* list = items.get();
    if (!list || i < 0 || i >= kItems) return nullptr;
    return list->child(kItemNames[i]);
}

// ---- messages ---------------------------------------------------------------

void BoostHeader::PressedButton(const std::string& name) {
    for (int i = 0; i < kItems; ++i)
        if (name == kItemNames[i]) BuyBox(i);
}

void BoostHeader::SetTaken() {
    if (pressedId >= 0 && pressedId < kItems) SetItemContent(pressedId);
}

void BoostHeader::SetContents() {
    // Must come before the items are drawn, since their tags read these prices. It replaces
    // whatever the field held.
    fillPrices();
    // A marker left half-way when the page closed has nothing left to show.
    panels::hide(hitit.get());
    for (int i = 0; i < kItems; ++i) SetItemContent(i);
    drawGold();
}

// Upright, the items stand further apart (their UiRects' pMove): the notice
// follows the item it is about.
float BoostHeader::portraitShift(int k) const {
    // Wide and square screens need no shift.
    if (rt().input.screenHeight() <= rt().input.screenWidth()) return 0;
    // An index outside the items falls back to the first, as warningY does, so place and shift
    // belong to the same item.
    const eng::GameObject* it = item(k < 0 || k >= kItems ? 0 : k);
    const auto* rect = it ? it->get<eng::UiRect>() : nullptr;
    return rect ? rect->portraitMove.y : 0;
}

void BoostHeader::ShowWarning(int k) {
    if (eng::GameObject* w = object().child("wrnng")) {
        w->setLocalPosition({kWarnX, warningY(k) + portraitShift(k), 0});
        panels::show(w);
    }
    // Sent even when the page has no notice to show.
    eng::send(object().parent(), "PlayEnough"_n);
}

// ---- buying -----------------------------------------------------------------

void BoostHeader::BuyBox(int i) {
    const int level = levelOf(i);
    // While the marker is still up on this item a second tap buys nothing; the other items are not
    // held back.
    if (level >= kMaxLevel || hitPlaying(i)) return;
    const int price = priceAt(level);
    eng::KeyValueStore& store = rt().store();
    const int coins = store.getInt("gold");
    // Exactly enough coins will do. With 1200 coins at level 2 the price is 1000: 200 coins stay,
    // the level becomes 3 and the marker goes to x = 0.
    if (coins < price) {
        ShowWarning(i);
        return;
    }
    {
        // The inner scope ends the batch before UpdateAssets goes out below.
        eng::StoreBatch purchase(store);  // the coins and the level together
        store.setInt("gold", coins - price);
        store.setInt(levelKey(i), level + 1);
    }
    // Set before placeHit, because hitPlaying and SetTaken both use it to tell whose marker is
    // showing.
    pressedId = i;
    eng::send(object().root(), "UpdateAssets"_n);
    playMovie(item(i));
    drawGold();
    placeHit(i, level + 1);
}

void BoostHeader::playMovie(eng::GameObject* at) {
    const eng::GameObject* proto = movies.get();
    if (!proto || !at) return;
    // Each purchase gets its own copy under the item. Its transform is set afresh, so the
    // prototype's own place, turn and size do not matter.
    eng::GameObject* fx = rt().world.instantiate(*proto, at);
    fx->setLocalPosition(kMovieAt);
    fx->setLocalScale({1, 1, 1});
    fx->setLocalEuler({0, 0, 0});
    fx->setActive(true);
}

void BoostHeader::placeHit(int i, int level) {
    eng::GameObject* hit = hitit.get();
    eng::GameObject* it = item(i);
    eng::GameObject* levels = it ? it->find("0/imge/levels") : nullptr;
    if (!hit || !levels || level < 1 || level > kMaxLevel) {
        // Draws the bought level at once, because without a marker the redraw would have nothing
        // to follow.
        SetItemContent(i);  // no marker to wait for
        return;
    }
    // Hidden first so that showing it below is a new activation, even if it was still up on
    // another item. Its place is set after the change of parent because it is measured from the
    // new one.
    panels::hide(hit);
    hit->setParent(levels);
    hit->setLocalPosition({kHitX[static_cast<std::size_t>(level - 1)], kHitY, 0});
    panels::show(hit);
}

bool BoostHeader::hitPlaying(int i) const {
    const eng::GameObject* hit = hitit.get();
    return pressedId == i && hit && hit->activeSelf();
}

// ---- drawing ----------------------------------------------------------------

void BoostHeader::SetItemContent(int i) {
    eng::GameObject* it = item(i);
    eng::GameObject* imge = it ? it->find("0/imge") : nullptr;
    if (!imge) return;
    const int level = levelOf(i);
    // Only lights dots and never clears one, which is enough because levels only rise in this
    // class.
    if (eng::GameObject* levels = imge->child("levels"))
        for (int d = 0; d < level; ++d) panels::setPicture(rt(), levels->child(kDots[d]), yllw.path);
    eng::GameObject* gift = imge->child("gift");
    if (!gift) return;
    eng::GameObject* txt = gift->child("txt");
    // Below the top the tag shows the price of the next step: 750 at level 1.
    if (level < kMaxLevel) {
        panels::setText(txt, IntToString(priceAt(level)));
        return;
    }
    // At the top level the tag changes its picture and loses its icon, and the item's "0/tch"
    // child is hidden. Nothing in this class turns this back.
    panels::setPicture(rt(), gift, maxtex.path);
    panels::hide(gift->child("icn"));
    panels::hide(it->find("0/tch"));
    panels::setText(txt, kMaxText);
    if (txt) txt->setLocalPosition(kMaxTextAt);
}

void BoostHeader::drawGold() { panels::setText(object().find("gold/txt"), IntToString(rt().store().getInt("gold"))); }

}  // namespace game
