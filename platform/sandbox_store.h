#pragma once
// A stand-in store for desktop play, tests and scripts: nothing is charged
// and nothing leaves the machine. A purchase opens a confirmation dialog
// ("Buy 25,000 coins for 0.99 (sandbox)?") that waits for an answer: the
// player's Buy or Cancel, or a script's approve, cancel or fail.
//
// Like a real store it keeps approved purchases until the game finishes
// them, in a ledger that survives the process (the game gives it a place to
// keep it): an approval is written to the ledger before it is announced, so
// a purchase approved and then lost to a crash is restored at the next start.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/store.h"

namespace plat {

class SandboxStore : public Store {
public:
    struct Ledger {
        std::function<std::string()> load;
        std::function<void(const std::string&)> save;  // durable when it returns
    };

    // The purchase waiting for an answer.
    struct Dialog {
        StoreProduct product;
        std::string question() const { return "Buy " + product.title + " for " + product.price + " (sandbox)?"; }
    };

    SandboxStore(std::vector<StoreProduct> catalogue, Ledger ledger);

    void requestPrices() override;
    void purchase(const std::string& product) override;
    void restorePurchases() override;
    void finish(const std::string& receipt) override;

    const std::optional<Dialog>& dialog() const { return dialog_; }
    // The answers to the dialog; each does nothing while none is open.
    void approve();
    void cancel();
    void fail();

    // Approved and not finished, as the ledger holds them.
    std::vector<StorePurchase> unfinished() const;
    // Purchases approved since the ledger began.
    int approvedCount() const;

    // The ledger's text: "N|receipt product|receipt product..." with N the
    // number of approvals so far. Unreadable parts are skipped.
    struct LedgerState {
        int approved = 0;
        std::vector<StorePurchase> open;
    };
    static LedgerState parseLedger(const std::string& text);
    static std::string formatLedger(const LedgerState& state);

private:
    const StoreProduct* find(const std::string& id) const;

    std::vector<StoreProduct> catalogue_;
    Ledger ledger_;
    std::optional<Dialog> dialog_;
};

}  // namespace plat
