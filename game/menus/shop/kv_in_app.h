#pragma once
// The shop page's store object: it turns the page's named requests
// (GetLocalPrices, BuyGoldProduct1..5, BuyNoAdsProduct) into store calls and
// the store's answers into the page's calls (SetLocalPrices, the Bought*
// completions, and PurchaseCancelled / PurchaseFailed, which say on screen
// that nothing was bought).
//
// An approved purchase is granted once: the grant and its receipt land in
// one profile transaction, and only then is the purchase finished with the
// store. When it comes alive it asks the store for purchases approved but
// never finished (the game was stopped in between) and grants those; with the
// page closed it grants them itself and refreshes the counters.
#include <string>
#include <vector>

#include "engine/core/class_info.h"
#include "platform/store.h"

namespace game {

struct CoinPack;

class KvInApp : public eng::ComponentOf<KvInApp>, public plat::StoreListener {
public:
    static constexpr const char* kClassName = "KvInApp";
    static void describe(eng::ClassBuilder<KvInApp>& b);

    eng::ObjRef shop;  // the shop page (ShopHeadManager) that hears back

    void awake() override;
    void update() override;
    void onDestroy() override;

    void GetLocalPrices();
    // A page of the scene that sells the packs (the home shop page, the
    // classic menu's coin packs) says it is the one open now: the store's
    // answers go to it from then on, the prices known so far at once.
    void SetShopPage(eng::GameObject* page);
    void BuyGoldProduct1() { buy("BuyGoldProduct1"); }
    void BuyGoldProduct2() { buy("BuyGoldProduct2"); }
    void BuyGoldProduct3() { buy("BuyGoldProduct3"); }
    void BuyGoldProduct4() { buy("BuyGoldProduct4"); }
    void BuyGoldProduct5() { buy("BuyGoldProduct5"); }
    void BuyNoAdsProduct() { buy("BuyNoAdsProduct"); }

    // The prices last handed out, in the page's order (bonus, packs 1..5).
    const std::vector<std::string>& prices() const { return prices_; }

    void onPrices(const std::vector<plat::StoreProduct>& products) override;
    void onPurchaseApproved(const plat::StorePurchase& purchase) override;
    void onPurchaseCancelled(const std::string& product) override;
    void onPurchaseFailed(const std::string& product, int error) override;

private:
    void buy(const char* request);
    void grant(const CoinPack& pack);

    std::vector<std::string> prices_;
    bool listening_ = false;
};

}  // namespace game
