#pragma once
// The video advertisement service as the game sees it: rewarded videos (the
// player asks for one and is granted something when it is watched to the
// end) and interstitials (shown between screens), each loaded and shown by
// its unit identifier. Everything the service has to say comes back as
// events to the listeners: the game never waits for it.
//
// Events are queued by the provider and handed out by pump(), which the game
// calls once per frame on the main thread; a listener may call load or show
// from inside an event, and what that causes comes in a later pump.
#include <string>
#include <vector>

namespace plat {

class VideoAdListener {
public:
    virtual ~VideoAdListener() = default;
    virtual void onRewardedLoaded(const std::string& /*unit*/) {}
    virtual void onRewardedLoadFailed(const std::string& /*unit*/, int /*error*/) {}
    virtual void onRewardedShowFailed(const std::string& /*unit*/, int /*error*/) {}
    virtual void onRewardReceived(const std::string& /*unit*/) {}
    virtual void onRewardedDismissed(const std::string& /*unit*/) {}
    virtual void onInterstitialLoaded(const std::string& /*unit*/) {}
    virtual void onInterstitialLoadFailed(const std::string& /*unit*/, int /*error*/) {}
    virtual void onInterstitialShowFailed(const std::string& /*unit*/, int /*error*/) {}
    virtual void onInterstitialHidden(const std::string& /*unit*/) {}
};

// Error codes the providers report with failures.
inline constexpr int kAdErrorNoFill = 204;    // nothing to show for the unit
inline constexpr int kAdErrorNotReady = -24;  // show asked before a load finished
inline constexpr int kAdErrorBusy = -23;      // another video is on the screen

class VideoAds {
public:
    virtual ~VideoAds() = default;

    virtual void loadRewarded(const std::string& unit) = 0;
    virtual void showRewarded(const std::string& unit) = 0;
    virtual void loadInterstitial(const std::string& unit) = 0;
    virtual void showInterstitial(const std::string& unit) = 0;
    virtual bool rewardedReady(const std::string& unit) const = 0;
    virtual bool interstitialReady(const std::string& unit) const = 0;

    // A listener stays subscribed until it unsubscribes (before it dies).
    void subscribe(VideoAdListener& listener);
    void unsubscribe(VideoAdListener& listener);

    // Hands out, in order, every event that is due, each to every listener.
    // Several calls in one frame are harmless: the later ones find nothing.
    void pump();

protected:
    enum class EventKind {
        RewardedLoaded, RewardedLoadFailed, RewardedShowFailed, RewardReceived, RewardedDismissed,
        InterstitialLoaded, InterstitialLoadFailed, InterstitialShowFailed, InterstitialHidden
    };
    struct Event {
        EventKind kind;
        std::string unit;
        int error = 0;
    };

    // The provider's own clock work: queues the events that are due now.
    virtual void advance() {}
    void post(EventKind kind, const std::string& unit, int error = 0);

private:
    void deliver(const Event& e);

    std::vector<VideoAdListener*> listeners_;
    std::vector<Event> queue_;
    std::vector<Event> delivering_;  // kept between pumps so steady play does not allocate
    bool pumping_ = false;
};

}  // namespace plat
