#pragma once
// The coin packs sold through the store and what each one gives. A pack is
// asked for by its button on the shop page, bought through the store by its
// product, and granted when the store approves it: its coins (and, for the
// one-time bonus offer, its pizza and "bnsoffr" 2) land in the profile with
// the purchase's receipt in one transaction, so an approved purchase is
// granted exactly once, even across a crash.
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace eng {
class KeyValueStore;
}

namespace game {

struct CoinPack {
    std::string_view button;      // on the shop page: "1".."5", "bonus"
    std::string_view request;     // the message to the store object
    std::string_view completion;  // the store object's call back to the page
    std::string_view product;     // the store's product identifier
    std::string_view title;       // as the store's dialog names it
    std::string_view sandboxPrice;
    int coins = 0;
    int pizza = 0;
    std::string_view item;  // the pack's item under pack/scroller/group (its effect shows there)
};

inline constexpr int kBonusSold = 2;  // "bnsoffr" once the bonus offer is bought

std::span<const CoinPack> coinPacks();
const CoinPack* packByButton(std::string_view button);
const CoinPack* packByRequest(std::string_view request);
const CoinPack* packByProduct(std::string_view product);
bool isBonusPack(const CoinPack& pack);

// Writes what the pack gives in one transaction.
void grantPack(eng::KeyValueStore& store, const CoinPack& pack);

// Runs `grant` and records the receipt in one transaction, unless the
// receipt was granted before; returns whether it granted.
bool grantPurchaseOnce(eng::KeyValueStore& store, const std::string& receipt, const std::function<void()>& grant);
bool receiptGranted(const eng::KeyValueStore& store, std::string_view receipt);

}  // namespace game
