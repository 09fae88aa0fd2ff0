/*
 * Holds the fixed table of packs and writes what a purchase gives into the key-value store. A pack
 * is found by its button, request or product, and grantPurchaseOnce wraps the caller's grant with
 * a check against the list of receipts already granted. That list is one string in the same store,
 * so the goods and the receipt can share a batch.
 */
#include "game/menus/shop/coin_packs.h"

#include <array>
#include <vector>

#include "engine/store/key_value_store.h"

namespace game {

namespace {

constexpr std::array kPacks = std::to_array<CoinPack>({
    {"1", "BuyGoldProduct1", "BoughtGoldProduct1", "gold1", "25,000 coins", "0.99", 25000, 0, "0/1"},
    {"2", "BuyGoldProduct2", "BoughtGoldProduct2", "gold2", "50,000 coins", "1.99", 50000, 0, "0/2"},
    {"3", "BuyGoldProduct3", "BoughtGoldProduct3", "gold3", "100,000 coins", "3.99", 100000, 0, "1/3"},
    {"4", "BuyGoldProduct4", "BoughtGoldProduct4", "gold4", "250,000 coins", "7.99", 250000, 0, "1/4"},
    {"5", "BuyGoldProduct5", "BoughtGoldProduct5", "gold5", "500,000 coins", "14.99", 500000, 0, "1/5"},
    {"bonus", "BuyNoAdsProduct", "BoughtBonusOffer", "bonusoffer", "25,000 coins and 2,000 pizza", "2.99", 25000,
     2000, "bonus"},
});

constexpr const char* kReceiptsKey = "rcptdone";
constexpr char kReceiptSep = '|';
// Receipts kept: a purchase is finished right after its grant, so only the
// latest few can ever come back.
constexpr std::size_t kReceiptsKept = 64;

// The pieces are views into text, so the caller must keep that string alive. Empty pieces are
// skipped: "a||b" gives a and b.
std::vector<std::string_view> splitReceipts(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(kReceiptSep, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Returns the first match or null, so a button, request or product must not repeat within the
// table.
template <class Pred>
const CoinPack* findPack(Pred pred) {
    for (const CoinPack& p : kPacks)
        if (pred(p)) return &p;
    return nullptr;
}

}  // namespace

std::span<const CoinPack> coinPacks() { return kPacks; }

const CoinPack* packByButton(std::string_view button) {
    return findPack([&](const CoinPack& p) { return p.button == button; });
}
const CoinPack* packByRequest(std::string_view request) {
    return findPack([&](const CoinPack& p) { return p.request == request; });
}
const CoinPack* packByProduct(std::string_view product) {
    return findPack([&](const CoinPack& p) { return p.product == product; });
}

// Pizza is the only mark of the bonus offer. Giving pizza to another pack would make its grant
// write "bnsoffr" as well.
bool isBonusPack(const CoinPack& pack) { return pack.pizza > 0; }

void grantPack(eng::KeyValueStore& store, const CoinPack& pack) {
    eng::StoreBatch batch(store);
    store.setInt("gold", store.getInt("gold") + pack.coins);
    if (pack.pizza > 0) store.setInt("pizza", store.getInt("pizza") + pack.pizza);
    if (isBonusPack(pack)) store.setInt("bnsoffr", kBonusSold);
}

bool receiptGranted(const eng::KeyValueStore& store, std::string_view receipt) {
    // Kept in a local because the views compared below point into it.
    const std::string text = store.getString(kReceiptsKey);
    for (std::string_view r : splitReceipts(text))
        if (r == receipt) return true;
    return false;
}

bool grantPurchaseOnce(eng::KeyValueStore& store, const std::string& receipt, const std::function<void()>& grant) {
    // A receipt containing the separator would be split on reading and never recognised again, so
    // it is refused, as is an empty one.
    if (receipt.empty() || receipt.find(kReceiptSep) != std::string::npos) return false;
    if (receiptGranted(store, receipt)) return false;
    const std::string text = store.getString(kReceiptsKey);
    std::vector<std::string_view> kept = splitReceipts(text);
    // Drops the oldest, which stand first: with 64 stored it removes one, and the new receipt
    // brings the list back to 64.
    if (kept.size() >= kReceiptsKept) kept.erase(kept.begin(), kept.end() - (kReceiptsKept - 1));
    std::string updated;
    for (std::string_view r : kept) (updated += r) += kReceiptSep;
    updated += receipt;
    // Opened before the grant so that its writes and the receipt go together. The new list is
    // already built by now, so a grant must not write the receipts key itself.
    eng::StoreBatch batch(store);
    grant();
    store.setString(kReceiptsKey, updated);
    return true;
}

}  // namespace game
