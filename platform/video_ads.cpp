#include "platform/video_ads.h"

#include <algorithm>

namespace plat {

void VideoAds::subscribe(VideoAdListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void VideoAds::unsubscribe(VideoAdListener& listener) {
    // Cleared, not erased: a pump may be walking the list right now.
    std::replace(listeners_.begin(), listeners_.end(), &listener, static_cast<VideoAdListener*>(nullptr));
}

void VideoAds::post(EventKind kind, const std::string& unit, int error) { queue_.push_back({kind, unit, error}); }

void VideoAds::pump() {
    if (pumping_) return;  // a listener that pumps again gets nothing new
    pumping_ = true;
    advance();
    // Events posted while these are handed out (a listener asking for the
    // next load) wait for the next pump.
    delivering_.swap(queue_);
    for (const Event& e : delivering_) deliver(e);
    delivering_.clear();
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr), listeners_.end());
    pumping_ = false;
}

void VideoAds::deliver(const Event& e) {
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        VideoAdListener* l = listeners_[i];
        if (!l) continue;
        switch (e.kind) {
            case EventKind::RewardedLoaded: l->onRewardedLoaded(e.unit); break;
            case EventKind::RewardedLoadFailed: l->onRewardedLoadFailed(e.unit, e.error); break;
            case EventKind::RewardedShowFailed: l->onRewardedShowFailed(e.unit, e.error); break;
            case EventKind::RewardReceived: l->onRewardReceived(e.unit); break;
            case EventKind::RewardedDismissed: l->onRewardedDismissed(e.unit); break;
            case EventKind::InterstitialLoaded: l->onInterstitialLoaded(e.unit); break;
            case EventKind::InterstitialLoadFailed: l->onInterstitialLoadFailed(e.unit, e.error); break;
            case EventKind::InterstitialShowFailed: l->onInterstitialShowFailed(e.unit, e.error); break;
            case EventKind::InterstitialHidden: l->onInterstitialHidden(e.unit); break;
        }
    }
}

}  // namespace plat
