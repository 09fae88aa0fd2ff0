/*
 * Passes pack presses to the store object, pays out purchases and videos, and shows the effect or
 * notice that follows. A press pays nothing by itself: a pack's coins wait for a Bought call and a
 * video's for shopVideoState, which update polls. Each payment takes the same path: write the
 * store, send UpdateAssets so that counters can be read anew, point moviehead at the item and play
 * the effect there. Whether the bonus offer is sold is kept in the store under "bnsoffr", and
 * SetBonusOfferType draws it from there.
 */
#include "game/menus/shop_head_manager.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/core/text_catalogue.h"
#include "game/menus/menu_sound.h"
#include "game/menus/shop/coin_packs.h"
#include "game/menus/shop/pack_texts.h"
#include "game/runflow/panels.h"
#include "game/services/video_service.h"

namespace game {

using namespace eng::literals;

namespace {

// The price texts in the order the store object hands them in.
constexpr const char* kPriceTexts[] = {"bonus/bg/price", "0/1/head/price", "0/2/head/price",
                                       "1/3/head/price", "1/4/head/price", "1/5/head/price"};
constexpr float kSoldSize = 48;
// Places on the x axis, counted from the item in moviehead. The bonus offer shows its coins at
// -200 and its pizza at 100, so the two effects do not start on the same spot.
constexpr float kBonusCoinsAt = -200;
constexpr float kBonusPizzaAt = 100;
constexpr float kBonusPizzaDelay = 0.5f;
constexpr float kFreeCoinAt = -300;

}  // namespace

void ShopHeadManager::describe(eng::ClassBuilder<ShopHeadManager>& b) {
    b.field("movies", &ShopHeadManager::movies);
    b.field("kvinapp", &ShopHeadManager::kvinapp);
    b.field("dbtns", &ShopHeadManager::dbtns);
    b.field("hfx", &ShopHeadManager::hfx);
    b.field("clp", &ShopHeadManager::clp);
    b.field("nog", &ShopHeadManager::nog);
    b.field("btnType", &ShopHeadManager::btnType);
    b.field("localprice", &ShopHeadManager::localprice);
    b.field("moviehead", &ShopHeadManager::moviehead);
    b.message<&ShopHeadManager::PressedButton>("PressedButton");
    b.message<&ShopHeadManager::PlayEnough>("PlayEnough");
    b.message<&ShopHeadManager::SetBonusOfferType>("SetBonusOfferType");
    b.message<&ShopHeadManager::BoughtGoldProduct1>("BoughtGoldProduct1");
    b.message<&ShopHeadManager::BoughtGoldProduct2>("BoughtGoldProduct2");
    b.message<&ShopHeadManager::BoughtGoldProduct3>("BoughtGoldProduct3");
    b.message<&ShopHeadManager::BoughtGoldProduct4>("BoughtGoldProduct4");
    b.message<&ShopHeadManager::BoughtGoldProduct5>("BoughtGoldProduct5");
    b.message<&ShopHeadManager::BoughtBonusOffer>("BoughtBonusOffer");
    b.message<&ShopHeadManager::PurchaseCancelled>("PurchaseCancelled");
    b.message<&ShopHeadManager::PurchaseFailed>("PurchaseFailed");
}

ClassValues& ShopHeadManager::values() const { return rt().context<ClassValues>(); }

eng::GameObject* ShopHeadManager::group(const char* item) const {
    // Items are found by their path below the scroller's group, for example "0/1/head/price". The
    // result is nullptr when the group is absent.
    eng::GameObject* g = object().find("pack/scroller/group");
    return g ? g->find(item) : nullptr;
}

void ShopHeadManager::start() {
    // Prices already in hand need no new request, so just the bonus offer's sold state is drawn.
    if (!localprice.empty()) SetBonusOfferType();
    else eng::send(kvinapp, "GetLocalPrices"_n);
}

void ShopHeadManager::onEnable() {
    // Sent on every opening, so that the store's answers come to this page and not to one opened
    // earlier.
    eng::send(kvinapp, "SetShopPage"_n, &object());
    showPacks();
    // A notice left from an earlier purchase would otherwise still be up when the page opens
    // again.
    panels::hide(object().find("pack/notice"));
    SetBonusOfferType();
}

void ShopHeadManager::update() {
    // A reference into the shared ClassValues: writing 0 through it takes the reward, so the next
    // frame does not pay it again. Values other than 4 and 2 are left untouched.
    int& video = values().shopVideoState;
    if (video == 4) {
        video = 0;
        grantVideo("0/0", 0);
    } else if (video == 2) {
        video = 0;
        grantVideo("frcn/head", kFreeCoinAt);
    }
}

// ---- buttons ----------------------------------------------------------------

void ShopHeadManager::PressedButton(const std::string& name) {
    if (name == "shp") {
        showPacks();
    } else if (name == "boost") {
        showBoosts();
        menusound::play(hfx, clp);
    } else if (name == "0") {
        requestRewardedVideo(rt(), kShopGiftButton);
    } else if (name == "freecoin") {
        requestRewardedVideo(rt(), kShopFreeCoin);
    } else if (const CoinPack* pack = packByButton(name)) {
        // A sold bonus offer stops here, before the store is asked; the other packs are not held
        // back by this test.
        if (isBonusPack(*pack) && rt().store().getInt("bnsoffr") == kBonusSold) return;
        panels::hide(object().find("pack/notice"));
        // The pack itself carries the name of its request, so this one branch serves every pack.
        eng::send(kvinapp, eng::Name(pack->request));
    }
}

void ShopHeadManager::PlayEnough() { menusound::play(hfx, nog); }

void ShopHeadManager::showPacks() {
    panels::hide(object().child("boost"));
    panels::show(object().child("pack"));
    setTabs(kPacksTab);
}

// The boost tab's opening clip fills it (SetContents) from the profile.
void ShopHeadManager::showBoosts() {
    panels::hide(object().child("pack"));
    panels::show(object().child("boost"));
    setTabs(kBoostTab);
}

void ShopHeadManager::setTabs(int selected) {
    btnType = selected;
    // btnType is already set by now, so the selected tab is known even when the pictures are
    // missing. Both pictures are needed, as index 1 is read below.
    if (dbtns.size() < 2) return;
    const auto& normal = dbtns[0].path;
    const auto& lit = dbtns[1].path;
    panels::setPicture(rt(), object().find("downbar/boost/head"), selected == kBoostTab ? lit : normal);
    panels::setPicture(rt(), object().find("downbar/shp/head"), selected == kPacksTab ? lit : normal);
}

// ---- prices -----------------------------------------------------------------

void ShopHeadManager::SetLocalPrices(const std::vector<std::string>& prices) {
    localprice = prices;
    // The texts are written just when all six prices are there, the bonus first and then packs 1
    // to 5. A shorter list is still kept in localprice but leaves the texts as they were.
    if (prices.size() >= std::size(kPriceTexts))
        for (std::size_t i = 0; i < std::size(kPriceTexts); ++i) panels::setText(group(kPriceTexts[i]), prices[i]);
    // Has to come last: the loop may just have put the store's price over the sold mark of the
    // bonus offer.
    SetBonusOfferType();
}

void ShopHeadManager::SetBonusOfferType() {
    // Works in one direction: a sold offer gets the sold text and loses its click part, while an
    // unsold one is left as it stands.
    if (rt().store().getInt("bnsoffr") != kBonusSold) return;
    if (eng::GameObject* price = group("bonus/bg/price")) {
        panels::setText(price, gameText(rt(), texts::kShopSold));
        if (auto* t = price->get<eng::Text>()) t->fontSize = kSoldSize;
    }
    panels::hide(group("bonus/bg/click"));
}

// ---- grants -----------------------------------------------------------------

void ShopHeadManager::boughtPack(const char* button) {
    const CoinPack* pack = packByButton(button);
    if (!pack) return;
    grantPack(rt().store(), *pack);
    // Has to follow the grant, because a receiver such as ShopSceneController answers by reading
    // the store.
    eng::send(object().root(), "UpdateAssets"_n);
    moviehead = eng::ObjRef(group(std::string(pack->item).c_str()));
    PlayMovie(0, kCoinKind);
}

// The coins and the pizza land together with "bnsoffr" (a purchase is never
// half granted); the pizza's effect follows half a second after the coins'.
void ShopHeadManager::BoughtBonusOffer() {
    const CoinPack* pack = packByButton("bonus");
    if (!pack) return;
    grantPack(rt().store(), *pack);
    eng::send(object().root(), "UpdateAssets"_n);
    moviehead = eng::ObjRef(group("bonus"));
    PlayMovie(kBonusCoinsAt, kCoinKind);
    rt().routines.start(*this, bonusPizza());
    // Reads "bnsoffr" from the store, so it has to follow grantPack.
    SetBonusOfferType();
}

eng::Routine ShopHeadManager::bonusPizza() {
    co_await eng::WaitSeconds{kBonusPizzaDelay};
    // PlayMovie looks at moviehead when the wait is over, not when the routine starts.
    PlayMovie(kBonusPizzaAt, kPizzaKind);
}

void ShopHeadManager::grantVideo(const char* item, float x) {
    eng::KeyValueStore& store = rt().store();
    // From 400 coins one video makes 2,900. The amount is this class's own kVideoCoins, separate
    // from the shop scene's 1,000.
    store.setInt("gold", store.getInt("gold") + kVideoCoins);
    eng::send(object().root(), "UpdateAssets"_n);
    moviehead = eng::ObjRef(group(item));
    PlayMovie(x, kCoinKind);
}

void ShopHeadManager::PlayMovie(float x, int kind) {
    // Any kind but kPizzaKind takes the coin effect at index 0.
    const std::size_t which = kind == kPizzaKind ? 1 : 0;
    const eng::GameObject* proto = which < movies.size() ? movies[which].get() : nullptr;
    eng::GameObject* at = moviehead.get();
    // Without a template or a place just the effect is lost; the callers have stored the grant
    // before they come here.
    if (!proto || !at) return;
    eng::GameObject* fx = rt().world.instantiate(*proto, at);
    // The copy is a child of the item, so x counts from the item's origin. Position, scale and
    // rotation are all set, so none of the template's own values carry over.
    fx->setLocalPosition({x, 0, 0});
    fx->setLocalScale({1, 1, 1});
    fx->setLocalEuler({0, 0, 0});
    // Switches the copy on even when the template is kept inactive.
    fx->setActive(true);
}

// ---- purchases not made -----------------------------------------------------

void ShopHeadManager::PurchaseCancelled() { showNotice(texts::kShopBuyCancel); }
void ShopHeadManager::PurchaseFailed() { showNotice(texts::kShopBuyFail); }

void ShopHeadManager::showNotice(const TextKey& text) {
    eng::GameObject* notice = object().find("pack/notice");
    // Without the notice object the call ends here, with no sound either.
    if (!notice) return;
    panels::setText(notice->child("txt"), gameText(rt(), text));
    panels::show(notice);
    PlayEnough();
}

}  // namespace game
