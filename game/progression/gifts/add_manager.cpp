/*
 * Offers a gift, waits for its video and pays it. drawOffer fixes giftType from the shared
 * giftCount, update watches the shared giftVideoWatched, and pay goes by the giftType last drawn.
 * The gift object then sends ShowGetRew through the scene root, which raises the count and draws
 * the next offer.
 */
#include "game/progression/gifts/add_manager.h"

#include "engine/runtime.h"
#include "engine/ui/ui_elements.h"
#include "game/core/class_values.h"
#include "game/runflow/panels.h"

namespace game {

using namespace eng::literals;

namespace {

constexpr int kWatched = 4;
constexpr int kPizza = 1;
constexpr int kGold = 500;

void setSprite(eng::GameObject* o, const eng::SpriteRef& sprite) {
    if (auto* image = o ? o->get<eng::Image>() : nullptr) image->sprite = sprite;
}

}  // namespace

void AddManager::describe(eng::ClassBuilder<AddManager>& b) {
    b.field("getp", &AddManager::getp);
    b.field("gifto", &AddManager::gifto);
    b.field("rvis", &AddManager::rvis);
    b.field("sfx", &AddManager::sfx);
    b.field("oley", &AddManager::oley);
    b.field("giftType", &AddManager::giftType);
    b.message<&AddManager::ShowGetRew>("ShowGetRew");
}

ClassValues& AddManager::values() const { return rt().context<ClassValues>(); }

void AddManager::drawOffer() {
    // Chosen before the picture check, so the right gift is paid even when rvis is too short to
    // draw.
    giftType = values().giftCount == 0 ? kPizzaGift : kGoldGift;
    if (rvis.size() < 2) return;
    // giftType is no index into rvis: gold is 2 but its picture is at 1.
    const eng::SpriteRef& picture = rvis[giftType == kPizzaGift ? 0 : 1];
    eng::GameObject* panel = getp.get();
    setSprite(panel ? panel->find("maske/g0") : nullptr, picture);
    setSprite(panel ? panel->find("maske/g1") : nullptr, picture);
    setSprite(object().find("gifto/getto"), picture);
    panels::show(panel);
}

void AddManager::ShowGetRew() {
    // Counted before drawing: the first call takes the count from 0 to 1, which turns the offer
    // from pizza to gold.
    ++values().giftCount;
    drawOffer();
}

void AddManager::update() {
    if (values().giftVideoWatched != kWatched) return;
    // Cleared before paying, so the next frame's update finds 0 and does not pay again.
    values().giftVideoWatched = 0;  // one video, one gift
    pay();
}

void AddManager::pay() {
    eng::KeyValueStore& store = rt().store();
    if (giftType == kPizzaGift) store.setInt("pizza", store.getInt("pizza") + kPizza);
    else store.setInt("gold", store.getInt("gold") + kGold);
    panels::show(gifto.get());
    if (eng::AudioSource* s = sfx.get()) s->playOneShot(oley);
    eng::send(object().child("mainmenu"), "SetHaven"_n);
}

void Gifto::describe(eng::ClassBuilder<Gifto>& b) {
    b.message<&Gifto::SetGet>("SetGet");
    b.message<&Gifto::DisableOwn>("DisableOwn");
}

void Gifto::SetGet() { eng::send(object().root(), "ShowGetRew"_n); }

}  // namespace game
