/*
 * Gives the game one store for the whole process, held in ClassValues, and makes the sandbox from
 * the coin packs when none was installed.
 */
#include "game/services/store_service.h"

#include <memory>

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/menus/shop/coin_packs.h"
#include "platform/sandbox_store.h"

namespace game {

namespace {

// Purchases already saved are found only under this key, so renaming it would leave them behind.
constexpr const char* kLedgerKey = "sbxstore";

// The sandbox's products: what its dialog calls them and the prices it shows.
std::vector<plat::StoreProduct> sandboxCatalogue() {
    std::vector<plat::StoreProduct> products;
    for (const CoinPack& p : coinPacks()) products.push_back({std::string(p.product), std::string(p.title), std::string(p.sandboxPrice)});
    return products;
}

}  // namespace

plat::Store& storeService(eng::Runtime& rt) {
    ClassValues& v = rt.context<ClassValues>();
    // An installed store is left alone. The ledger's callbacks hold rt by reference, so the
    // runtime must outlive the store.
    if (!v.store) {
        plat::SandboxStore::Ledger ledger;
        ledger.load = [&rt] { return rt.store().getString(kLedgerKey); };
        ledger.save = [&rt](const std::string& text) { rt.store().setString(kLedgerKey, text); };
        v.store = std::make_shared<plat::SandboxStore>(sandboxCatalogue(), std::move(ledger));
    }
    return *v.store;
}

// Goes through storeService(), so the first question may create the sandbox.
plat::SandboxStore* sandboxStore(eng::Runtime& rt) { return dynamic_cast<plat::SandboxStore*>(&storeService(rt)); }

}  // namespace game
