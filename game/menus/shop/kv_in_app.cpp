#include "game/menus/shop/kv_in_app.h"

#include "engine/runtime.h"
#include "game/menus/shop/coin_packs.h"
#include "game/menus/shop_head_manager.h"
#include "game/services/store_service.h"

namespace game {

using namespace eng::literals;

void KvInApp::describe(eng::ClassBuilder<KvInApp>& b) {
    b.field("shop", &KvInApp::shop);
    b.message<&KvInApp::GetLocalPrices>("GetLocalPrices");
    b.message<&KvInApp::SetShopPage>("SetShopPage");
    b.message<&KvInApp::BuyGoldProduct1>("BuyGoldProduct1");
    b.message<&KvInApp::BuyGoldProduct2>("BuyGoldProduct2");
    b.message<&KvInApp::BuyGoldProduct3>("BuyGoldProduct3");
    b.message<&KvInApp::BuyGoldProduct4>("BuyGoldProduct4");
    b.message<&KvInApp::BuyGoldProduct5>("BuyGoldProduct5");
    b.message<&KvInApp::BuyNoAdsProduct>("BuyNoAdsProduct");
}

void KvInApp::awake() {
    plat::Store& store = storeService(rt());
    store.setListener(this);
    listening_ = true;
    store.restorePurchases();
}

void KvInApp::update() { storeService(rt()).pump(); }

// The next scene's store object may already listen when this one goes.
void KvInApp::onDestroy() {
    plat::Store& store = storeService(rt());
    if (listening_ && store.listener() == this) store.setListener(nullptr);
    listening_ = false;
}

void KvInApp::GetLocalPrices() { storeService(rt()).requestPrices(); }

void KvInApp::SetShopPage(eng::GameObject* page) {
    if (!page) return;
    shop = eng::ObjRef(page);
    if (auto* head = page->get<ShopHeadManager>(); head && !prices_.empty()) head->SetLocalPrices(prices_);
}

void KvInApp::buy(const char* request) {
    if (const CoinPack* pack = packByRequest(request)) storeService(rt()).purchase(std::string(pack->product));
}

// The page's order: the bonus offer first, then the packs 1 to 5.
void KvInApp::onPrices(const std::vector<plat::StoreProduct>& products) {
    static constexpr std::string_view kOrder[] = {"bonus", "1", "2", "3", "4", "5"};
    prices_.clear();
    for (std::string_view button : kOrder) {
        const CoinPack* pack = packByButton(button);
        for (const plat::StoreProduct& p : products)
            if (pack && p.id == pack->product) prices_.push_back(p.price);
    }
    if (eng::GameObject* page = shop.get())
        if (auto* head = page->get<ShopHeadManager>()) head->SetLocalPrices(prices_);
}

void KvInApp::onPurchaseApproved(const plat::StorePurchase& purchase) {
    plat::Store& store = storeService(rt());
    const CoinPack* pack = packByProduct(purchase.product);
    if (!pack) return;  // not ours to grant: it stays with the store
    grantPurchaseOnce(rt().store(), purchase.receipt, [&] { grant(*pack); });
    store.finish(purchase.receipt);
}

// The page grants and shows it; a closed page (a purchase restored at the
// start) leaves it to this object and the counters.
void KvInApp::grant(const CoinPack& pack) {
    if (eng::send(shop, eng::Name(pack.completion))) return;
    grantPack(rt().store(), pack);
    // The counters belong to the canvas the page lies on.
    if (eng::GameObject* page = shop.get()) eng::send(page->root(), "UpdateAssets"_n);
}

void KvInApp::onPurchaseCancelled(const std::string&) { eng::send(shop, "PurchaseCancelled"_n); }

void KvInApp::onPurchaseFailed(const std::string&, int) { eng::send(shop, "PurchaseFailed"_n); }

}  // namespace game
