/*
 * Plays out loads and videos against the caller's clock. Load and show requests record state and
 * times, or post a refusal at once; advance() later compares those times with now_() and posts
 * what has come due. Units are told apart by id and kind, and are created by their first load.
 * show_ holds the one video playing, whichever kind it is.
 */
#include "platform/sandbox_video_ads.h"

#include <algorithm>
#include <utility>

namespace plat {
namespace {

// The frame clock sums 1/60 s steps; this hides their rounding.
constexpr double kTimeSlack = 1e-6;

}  // namespace

SandboxVideoAds::SandboxVideoAds(std::function<double()> now) : now_(std::move(now)) {}

// The reference points into units_ and is good only until another unit is added.
SandboxVideoAds::Unit& SandboxVideoAds::unit(const std::string& id, bool rewarded) {
    if (Unit* u = find(id, rewarded)) return *u;
    Unit u;
    u.id = id;
    u.rewarded = rewarded;
    units_.push_back(std::move(u));
    return units_.back();
}

SandboxVideoAds::Unit* SandboxVideoAds::find(const std::string& id, bool rewarded) {
    for (Unit& u : units_)
        if (u.id == id && u.rewarded == rewarded) return &u;
    return nullptr;
}

const SandboxVideoAds::Unit* SandboxVideoAds::find(const std::string& id, bool rewarded) const {
    for (const Unit& u : units_)
        if (u.id == id && u.rewarded == rewarded) return &u;
    return nullptr;
}

void SandboxVideoAds::load(const std::string& id, bool rewarded) {
    ++loadsAsked_;
    Unit& u = unit(id, rewarded);
    // Asking again while one is loading or loaded changes nothing.
    if (u.loading || u.loaded) return;
    u.loading = true;
    // Fixed at the request: asked at 10 with a 2 second load, it is ready at 12, even if the
    // setting changes meanwhile. fill is read only when the load comes due.
    u.readyAt = now_() + settings.loadSeconds;
}

void SandboxVideoAds::show(const std::string& id, bool rewarded) {
    ++showsAsked_;
    const EventKind failed = rewarded ? EventKind::RewardedShowFailed : EventKind::InterstitialShowFailed;
    // Checked before the unit is touched, so a video refused as busy stays loaded.
    if (show_) {
        post(failed, id, kAdErrorBusy);
        return;
    }
    // Uses find(), not unit(), so showing an id that was not loaded adds no entry.
    Unit* u = find(id, rewarded);
    if (!u || !u->loaded) {
        post(failed, id, kAdErrorNotReady);
        return;
    }
    // A loaded video is used up by showing it; the next one is loaded anew.
    u->loaded = false;
    show_ = Show{rewarded, id, now_(), false};
}

void SandboxVideoAds::loadRewarded(const std::string& unit) { load(unit, true); }
void SandboxVideoAds::showRewarded(const std::string& unit) { show(unit, true); }
void SandboxVideoAds::loadInterstitial(const std::string& unit) { load(unit, false); }
void SandboxVideoAds::showInterstitial(const std::string& unit) { show(unit, false); }

bool SandboxVideoAds::rewardedReady(const std::string& unit) const {
    const Unit* u = find(unit, true);
    return u && u->loaded;
}

bool SandboxVideoAds::interstitialReady(const std::string& unit) const {
    const Unit* u = find(unit, false);
    return u && u->loaded;
}

std::optional<SandboxVideoAds::Playing> SandboxVideoAds::playing() const {
    if (!show_) return std::nullopt;
    const double left = show_->startedAt + settings.videoSeconds - now_();
    // The clock can pass the end before advance() closes the video, so the remainder is held at
    // zero.
    return Playing{show_->rewarded, show_->unit, std::max(0.0, left)};
}

void SandboxVideoAds::skip() {
    if (show_) show_->skipPressed = true;
}

void SandboxVideoAds::advance() {
    const double now = now_();
    for (Unit& u : units_) {
        // A summed clock may read 11.9999999 when 12 is due; the slack lets the load finish on
        // that frame, not the next.
        if (!u.loading || now + kTimeSlack < u.readyAt) continue;
        u.loading = false;
        // After a failed load both flags are false, so the unit can be asked for again.
        u.loaded = settings.fill;
        if (u.rewarded)
            post(u.loaded ? EventKind::RewardedLoaded : EventKind::RewardedLoadFailed, u.id, u.loaded ? 0 : kAdErrorNoFill);
        else
            post(u.loaded ? EventKind::InterstitialLoaded : EventKind::InterstitialLoadFailed, u.id,
                 u.loaded ? 0 : kAdErrorNoFill);
    }
    if (!show_) return;
    const double played = now - show_->startedAt + kTimeSlack;
    // Tested first, so a pressed Skip forfeits the reward even if the video has also reached its
    // end.
    if (show_->skipPressed)
        finishShow(false);
    else if (settings.ending == Ending::Skip && played >= settings.skipAfterSeconds)
        finishShow(false);
    else if (settings.ending == Ending::Watch && played >= settings.videoSeconds)
        finishShow(true);
}

void SandboxVideoAds::finishShow(bool watched) {
    // Copied because the reset destroys the original.
    const Show s = *show_;
    show_.reset();
    if (!s.rewarded) {
        post(EventKind::InterstitialHidden, s.unit);
        return;
    }
    // The reward goes out ahead of the dismissal, so a listener that sees the close already knows
    // whether it was earned.
    if (watched) post(EventKind::RewardReceived, s.unit);
    post(EventKind::RewardedDismissed, s.unit);
}

}  // namespace plat
