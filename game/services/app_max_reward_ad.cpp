/*
 * Turns placement requests into videos, and the video service's callbacks into the class-wide
 * codes that screens poll. awake settles which controller subscribes and requests the first loads,
 * and update pumps the service. A rewarded video runs from showRewarded through onRewardReceived
 * to onRewardedDismissed, with watchState carrying the placement between them, so a reward counts
 * only if it arrives before the close. Interstitials go their own way through interVideoLoad and
 * interAdState, and a failed one may be requested again after a delay. Callbacks for units other
 * than the two configured here are ignored.
 */
#include "game/services/app_max_reward_ad.h"

#include <cctype>

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/services/video_service.h"

namespace game {

bool isUnitId(const std::string& id) {
    if (id.size() != 16) return false;
    // The unsigned type matters: std::isxdigit is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    for (unsigned char c : id)
        if (!std::isxdigit(c)) return false;
    return true;
}

void AppMaxRewardAd::describe(eng::ClassBuilder<AppMaxRewardAd>& b) {
    b.field("rewardId", &AppMaxRewardAd::rewardId);
    b.field("interId", &AppMaxRewardAd::interId);
    b.message<&AppMaxRewardAd::HomeRewarded>("HomeRewarded");
    b.message<&AppMaxRewardAd::ShopFreeCoin>("ShopFreeCoin");
    b.message<&AppMaxRewardAd::ShopGiftButton>("ShopGiftButton");
    b.message<&AppMaxRewardAd::ForGoon>("ForGoon");
    b.message<&AppMaxRewardAd::BonusVideo>("BonusVideo");
    b.message<&AppMaxRewardAd::CdShow>("CdShow");
    b.message<&AppMaxRewardAd::CheckInterAdLoaded>("CheckInterAdLoaded");
    b.message<&AppMaxRewardAd::ReInterAdLoaded>("ReInterAdLoaded");
    b.validate<&AppMaxRewardAd::validateData>();
}

bool AppMaxRewardAd::validateData(eng::Runtime&, std::string& error) const {
    if (!isUnitId(rewardId) || !isUnitId(interId)) {
        error = "AppMaxRewardAd: rewardId and interId are unit identifiers of 16 hexadecimal digits";
        return false;
    }
    return true;
}

ClassValues& AppMaxRewardAd::values() const { return rt().context<ClassValues>(); }

void AppMaxRewardAd::awake() {
    // One controller per launch: a scene that brings another keeps the first.
    for (eng::GameObject* root : rt().world.roots()) {
        auto* other = root->get<AppMaxRewardAd>();
        // subscribed_ marks the controller that has already taken the role, so a root that is
        // merely present but not yet awake does not push this one out.
        if (other && other != this && other->subscribed_) {
            // The duplicate leaves before it subscribes or loads. Its subscribed_ stays false, so
            // its onDestroy has nothing to unsubscribe.
            setEnabled(false);
            rt().world.destroy(&object());
            return;
        }
    }
    object().setSurvivesSceneLoad(true);
    plat::VideoAds& ads = videoAds(rt());
    ads.subscribe(*this);
    subscribed_ = true;
    ads.loadRewarded(rewardId);
    ads.loadInterstitial(interId);
}

void AppMaxRewardAd::onDestroy() {
    if (subscribed_) videoAds(rt()).unsubscribe(*this);
    subscribed_ = false;
}

void AppMaxRewardAd::update() { videoAds(rt()).pump(); }

void AppMaxRewardAd::timeRunsAgain() {
    // Both the reward and the close come through here, so the second call usually finds the scale
    // at 1 and changes nothing.
    if (rt().clock.timeScale() != 1) rt().clock.setTimeScale(1);
}

// ---- rewarded videos --------------------------------------------------------

void AppMaxRewardAd::showRewarded(int placement) {
    // The placement is stored before the show call, so a callback made from inside that call would
    // already find it.
    values().watchState = placement;
    rt().clock.setTimeScale(0);
    videoAds(rt()).showRewarded(rewardId);
}

void AppMaxRewardAd::onRewardedLoaded(const std::string& unit) {
    if (unit == rewardId) values().videoAdReady = 1;
}

void AppMaxRewardAd::onRewardedShowFailed(const std::string& unit, int) {
    // Nothing showed: the game goes on as it was.
    if (unit == rewardId) timeRunsAgain();
}

void AppMaxRewardAd::onRewardReceived(const std::string& unit) {
    if (unit != rewardId) return;
    int& w = values().watchState;
    // Only an odd code steps on: 3 becomes 4, and a repeated reward finds 4 and leaves it. Without
    // the parity test it would slide to 5, which belongs to another placement.
    if (w >= 1 && w <= 9 && w % 2 == 1) ++w;
    timeRunsAgain();
}

void AppMaxRewardAd::onRewardedDismissed(const std::string& unit) {
    if (unit != rewardId) return;
    timeRunsAgain();
    ClassValues& v = values();
    // Clearing the code after posting means a repeated close finds 0 and posts nothing.
    if (v.watchState >= 1 && v.watchState <= 10) {
        postOutcome(v.watchState);
        v.watchState = 0;
    }
    // The flag drops before the next request, so a loaded callback that came during the request
    // would not be overwritten.
    v.videoAdReady = 0;
    videoAds(rt()).loadRewarded(rewardId);  // the next video
}

// A video closed without its reward never wipes out a reward that is still
// waiting for its screen to grant it.
void AppMaxRewardAd::postOutcome(int watchState) {
    ClassValues& v = values();
    switch (watchState) {
        case 1:
            if (v.videoAdState != 2) v.videoAdState = 0;
            break;
        case 2: v.videoAdState = 2; break;
        case 3:
        case 5:
            // Both shop placements share this code, so an unrewarded close of either one must
            // spare the pending 2 and the pending 4.
            if (v.shopVideoState != 2 && v.shopVideoState != 4) v.shopVideoState = 0;
            break;
        case 4: v.shopVideoState = 2; break;
        case 6: v.shopVideoState = 4; break;
        case 7: v.videoWatched = 8; break;
        case 8: v.videoWatched = 4; break;
        case 9: v.bonusVideo = 0; break;
        case 10: v.bonusVideo = 4; break;
        default: break;
    }
}

// ---- interstitials ----------------------------------------------------------

void AppMaxRewardAd::CdShow() {
    plat::VideoAds& ads = videoAds(rt());
    // With nothing ready, time keeps running and interAdState keeps its value.
    if (!ads.interstitialReady(interId)) return;
    values().interAdState = 1;
    rt().clock.setTimeScale(0);
    ads.showInterstitial(interId);
}

void AppMaxRewardAd::CheckInterAdLoaded() {
    if (values().interVideoLoad == 0) videoAds(rt()).loadInterstitial(interId);
}

void AppMaxRewardAd::ReInterAdLoaded() { videoAds(rt()).loadInterstitial(interId); }

void AppMaxRewardAd::onInterstitialLoaded(const std::string& unit) {
    if (unit == interId) values().interVideoLoad = 1;
}

void AppMaxRewardAd::interstitialFailed() {
    // Load and show failures share this count. With kMaxReloads at 2, the first and second
    // failures each start a reload; the third and later ones are only counted.
    ++reinterload;
    if (reinterload <= kMaxReloads) rt().routines.start(*this, reload());
}

eng::Routine AppMaxRewardAd::reload() {
    // The wait is in real seconds, so it does not depend on the game's time scale, which may be 0
    // under a video.
    co_await eng::WaitRealSeconds{kReloadDelay};
    ReInterAdLoaded();
}

void AppMaxRewardAd::onInterstitialLoadFailed(const std::string& unit, int) {
    if (unit != interId) return;
    // At 0, CheckInterAdLoaded will request the interstitial again.
    values().interVideoLoad = 0;
    interstitialFailed();
}

void AppMaxRewardAd::onInterstitialShowFailed(const std::string& unit, int) {
    if (unit != interId) return;
    timeRunsAgain();
    interstitialFailed();
}

void AppMaxRewardAd::onInterstitialHidden(const std::string& unit) {
    if (unit != interId) return;
    values().interAdState = 4;  // the run's camera shows the results
    timeRunsAgain();
    values().interVideoLoad = 0;
    videoAds(rt()).loadInterstitial(interId);
}

}  // namespace game
