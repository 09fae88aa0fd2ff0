#pragma once
// The store service as the game sees it: products sold for real money, each
// with a display price the store hands out, and purchases asked for by
// product. The store decides: it approves, the player cancels, or it fails.
// An approved purchase is the store's promise that the player paid; the game
// grants it and then tells the store it is finished. A purchase approved but
// not finished (the game was stopped before it granted) stays with the store
// and is handed out again by restorePurchases().
//
// Everything the store has to say comes back as events to the one listener,
// queued by the provider and handed out by pump() on the main thread.
#include <functional>
#include <string>
#include <vector>

namespace plat {

struct StoreProduct {
    std::string id;     // the store's product identifier
    std::string title;  // what it is, as the store's dialog names it
    std::string price;  // the local price, ready to show ("0.99")
};

struct StorePurchase {
    std::string receipt;  // unique per approved purchase
    std::string product;
};

// Error codes the providers report with failures.
inline constexpr int kStoreErrorBusy = 1;         // another purchase waits for an answer
inline constexpr int kStoreErrorUnknown = 2;      // no such product
inline constexpr int kStoreErrorDeclined = 3;     // the payment did not go through

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void onPrices(const std::vector<StoreProduct>& /*products*/) {}
    virtual void onPurchaseApproved(const StorePurchase& /*purchase*/) {}
    virtual void onPurchaseCancelled(const std::string& /*product*/) {}
    virtual void onPurchaseFailed(const std::string& /*product*/, int /*error*/) {}
};

class Store {
public:
    virtual ~Store() = default;

    virtual void requestPrices() = 0;
    virtual void purchase(const std::string& product) = 0;
    // Every approved purchase not finished yet comes again as an approval.
    virtual void restorePurchases() = 0;
    // The game granted the purchase: the store forgets it.
    virtual void finish(const std::string& receipt) = 0;

    // One listener at a time; nullptr when it goes (before it dies).
    void setListener(StoreListener* listener) { listener_ = listener; }
    StoreListener* listener() const { return listener_; }
    // Hands out, in order, every event queued so far.
    void pump();

protected:
    using Event = std::function<void(StoreListener&)>;
    void post(Event e) { queue_.push_back(std::move(e)); }

private:
    StoreListener* listener_ = nullptr;
    std::vector<Event> queue_;
    bool pumping_ = false;
};

}  // namespace plat
