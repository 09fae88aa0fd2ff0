#pragma once
// The store's side and the game's side of a coin-pack purchase on one
// profile, without scenes: the sandbox store keeps its ledger in the
// profile, and every approval is granted as the shop's store object grants
// it (the receipt and the coins in one transaction, then finished).
#include <memory>
#include <string>

#include "engine/store/key_value_store.h"
#include "game/menus/shop/coin_packs.h"
#include "platform/sandbox_store.h"

namespace menustest {

class PurchaseFlow : public plat::StoreListener {
public:
    explicit PurchaseFlow(eng::KeyValueStore& profile) : profile_(profile) {
        plat::SandboxStore::Ledger ledger;
        ledger.load = [this] { return profile_.getString("sbxstore"); };
        ledger.save = [this](const std::string& text) { profile_.setString("sbxstore", text); };
        store = std::make_unique<plat::SandboxStore>(std::vector<plat::StoreProduct>{{"gold1", "25,000 coins", "0.99"}},
                                                     std::move(ledger));
        store->setListener(this);
    }

    void onPurchaseApproved(const plat::StorePurchase& p) override {
        const game::CoinPack* pack = game::packByProduct(p.product);
        if (!pack) return;
        game::grantPurchaseOnce(profile_, p.receipt, [&] { game::grantPack(profile_, *pack); });
        store->finish(p.receipt);
    }

    std::unique_ptr<plat::SandboxStore> store;

private:
    eng::KeyValueStore& profile_;
};

}  // namespace menustest
