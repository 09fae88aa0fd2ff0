/*
 * Answers store requests from a fixed catalogue and a ledger kept as text. purchase() opens the
 * single dialog, and approve(), cancel() or fail() closes it and posts the outcome to the
 * listener. The ledger is parsed afresh for each use and no copy is held, so a change counts only
 * once saved. Without a load function it reads as empty.
 */
#include "platform/sandbox_store.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace plat {

namespace {

// Empty pieces are kept: "2|a b" gives "2" and "a b", and empty text gives one empty piece. The
// views point into text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(sep, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

SandboxStore::SandboxStore(std::vector<StoreProduct> catalogue, Ledger ledger)
    : catalogue_(std::move(catalogue)), ledger_(std::move(ledger)) {}

const StoreProduct* SandboxStore::find(const std::string& id) const {
    for (const StoreProduct& p : catalogue_)
        if (p.id == id) return &p;
    return nullptr;
}

void SandboxStore::requestPrices() {
    // The closure carries its own copy of the catalogue.
    post([products = catalogue_](StoreListener& l) { l.onPrices(products); });
}

void SandboxStore::purchase(const std::string& product) {
    const StoreProduct* p = find(product);
    if (!p || dialog_) {
        // An unknown product is reported as unknown even while a dialog is open.
        const int error = p ? kStoreErrorBusy : kStoreErrorUnknown;
        post([product, error](StoreListener& l) { l.onPurchaseFailed(product, error); });
        return;
    }
    dialog_ = Dialog{*p};
}

void SandboxStore::approve() {
    if (!dialog_) return;
    LedgerState state = parseLedger(ledger_.load ? ledger_.load() : std::string());
    ++state.approved;
    // finish() does not lower the count, so receipts are not reused: after two approvals the next
    // is "sbx-3", even if both were finished.
    StorePurchase bought{"sbx-" + std::to_string(state.approved), dialog_->product.id};
    state.open.push_back(bought);
    // On disk before anyone hears of it: the approval cannot be lost.
    if (ledger_.save) ledger_.save(formatLedger(state));
    dialog_.reset();
    post([bought](StoreListener& l) { l.onPurchaseApproved(bought); });
}

void SandboxStore::cancel() {
    if (!dialog_) return;
    // Copied out first, because the reset destroys the dialog that holds it.
    std::string product = dialog_->product.id;
    dialog_.reset();
    post([product](StoreListener& l) { l.onPurchaseCancelled(product); });
}

void SandboxStore::fail() {
    if (!dialog_) return;
    std::string product = dialog_->product.id;
    dialog_.reset();
    post([product](StoreListener& l) { l.onPurchaseFailed(product, kStoreErrorDeclined); });
}

void SandboxStore::restorePurchases() {
    // Purchases are announced again under their old receipts, on each call, until finish() removes
    // them.
    for (const StorePurchase& p : unfinished()) post([p](StoreListener& l) { l.onPurchaseApproved(p); });
}

void SandboxStore::finish(const std::string& receipt) {
    LedgerState state = parseLedger(ledger_.load ? ledger_.load() : std::string());
    const auto before = state.open.size();
    std::erase_if(state.open, [&](const StorePurchase& p) { return p.receipt == receipt; });
    // An unknown or already finished receipt leaves the ledger unwritten.
    if (state.open.size() != before && ledger_.save) ledger_.save(formatLedger(state));
}

std::vector<StorePurchase> SandboxStore::unfinished() const {
    return parseLedger(ledger_.load ? ledger_.load() : std::string()).open;
}

int SandboxStore::approvedCount() const {
    return parseLedger(ledger_.load ? ledger_.load() : std::string()).approved;
}

SandboxStore::LedgerState SandboxStore::parseLedger(const std::string& text) {
    LedgerState state;
    const auto parts = split(text, '|');
    if (parts.empty()) return state;
    const std::string_view count = parts[0];
    int n = 0;
    const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), n);
    // The number must fill its whole piece and be positive; "3x" or "-1" leaves the count at 0,
    // but the entries are still read.
    if (ec == std::errc() && end == count.data() + count.size() && n > 0) state.approved = n;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view entry = parts[i];
        const std::size_t space = entry.find(' ');
        // "3|sbx-2 coins|bad" yields one open purchase, since "bad" has no space. A space at
        // either end of an entry also drops it.
        if (space == std::string_view::npos || space == 0 || space + 1 == entry.size()) continue;
        state.open.push_back({std::string(entry.substr(0, space)), std::string(entry.substr(space + 1))});
    }
    return state;
}

// parseLedger() splits entries at their first space, so a receipt may hold neither a space nor
// '|', and a product id no '|'.
std::string SandboxStore::formatLedger(const LedgerState& state) {
    std::string text = std::to_string(state.approved);
    for (const StorePurchase& p : state.open) text += "|" + p.receipt + " " + p.product;
    return text;
}

}  // namespace plat
