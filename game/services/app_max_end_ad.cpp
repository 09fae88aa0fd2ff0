/*
 * Puts an interstitial between the end of a run and its results, if enough time has passed and one
 * is loaded. CdShow either goes straight to the results or stops the game clock and shows the ad;
 * the hidden and failed callbacks then restart the clock and lead to the same results. A routine
 * counts the seconds in adShowTimer.
 */
#include "game/services/app_max_end_ad.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/services/app_max_reward_ad.h"
#include "game/services/video_service.h"

namespace game {

namespace {

constexpr int kToResults = 8;  // videoWatched: the run ends and the results follow

}  // namespace

void AppMaxEndAd::describe(eng::ClassBuilder<AppMaxEndAd>& b) {
    b.field("adId", &AppMaxEndAd::adId);
    b.message<&AppMaxEndAd::CdShow>("CdShow");
    b.validate<&AppMaxEndAd::validateData>();
}

bool AppMaxEndAd::validateData(eng::Runtime&, std::string& error) const {
    if (isUnitId(adId)) return true;
    error = "AppMaxEndAd: adId is a unit identifier of 16 hexadecimal digits";
    return false;
}

ClassValues& AppMaxEndAd::values() const { return rt().context<ClassValues>(); }

void AppMaxEndAd::awake() {
    // Only under the launch's one video controller.
    if (videoController(rt()) != object().root()) {
        // This copy leaves with subscribed_ still false, so onDestroy will not unsubscribe what
        // was never subscribed.
        setEnabled(false);
        return;
    }
    plat::VideoAds& ads = videoAds(rt());
    ads.subscribe(*this);
    subscribed_ = true;
    ads.loadInterstitial(adId);
    rt().routines.start(*this, adShowTime());
}

void AppMaxEndAd::onDestroy() {
    if (subscribed_) videoAds(rt()).unsubscribe(*this);
    subscribed_ = false;
}

void AppMaxEndAd::update() { videoAds(rt()).pump(); }

eng::Routine AppMaxEndAd::adShowTime() {
    for (;;) {
        // Real seconds keep the count independent of the time scale, which CdShow sets to 0.
        co_await eng::WaitRealSeconds{1};
        ++values().adShowTimer;
    }
}

void AppMaxEndAd::toResults() { values().videoWatched = kToResults; }

void AppMaxEndAd::CdShow() {
    plat::VideoAds& ads = videoAds(rt());
    if (values().adShowTimer < kMinSpacing || !ads.interstitialReady(adId)) {
        toResults();
        return;
    }
    // Both callbacks below have to set this back to 1, or the game would stay halted after the ad.
    rt().clock.setTimeScale(0);
    ads.showInterstitial(adId);
}

void AppMaxEndAd::onInterstitialShowFailed(const std::string& unit, int) {
    // Reports about other units are ignored, so they cannot restart the clock or end the run.
    if (unit != adId) return;
    rt().clock.setTimeScale(1);
    // adShowTimer is not reset, so a failed ad does not start a new waiting period.
    toResults();
}

void AppMaxEndAd::onInterstitialHidden(const std::string& unit) {
    if (unit != adId) return;
    rt().clock.setTimeScale(1);
    // Spacing is measured from the moment an ad closes, not from when it opened.
    values().adShowTimer = 0;
    toResults();
    videoAds(rt()).loadInterstitial(adId);
}

}  // namespace game
