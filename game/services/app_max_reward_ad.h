#pragma once
// The video controller: one long-lived object (it survives scene loads) that
// talks to the video service. It keeps the class-wide readiness flags the
// screens read (videoAdReady, interVideoLoad), shows a rewarded video for a
// placement (watchState holds the placement's code: odd while it shows, the
// next even code once the reward arrived) and, when the video closes, posts
// the outcome into the class-wide code the asking screen polls:
//
//   placement                 showing  rewarded  posted on close
//   home screen video           1        2       videoAdState 0 / 2
//   shop free coins             3        4       shopVideoState 0 / 2
//   shop gift button            5        6       shopVideoState 0 / 4
//   continue after a crash      7        8       videoWatched 8 (run ends) / 4 (continue)
//   results bonus               9       10       bonusVideo 0 / 4
//
// While a video covers the screen the game's time stands still, as it does
// on a phone when the video is in front; the reward and the close bring it
// back. The unit identifiers are configured in the template.
#include <string>

#include "engine/core/class_info.h"
#include "engine/time/routines.h"
#include "platform/video_ads.h"

namespace game {

struct ClassValues;

class AppMaxRewardAd : public eng::ComponentOf<AppMaxRewardAd>, public plat::VideoAdListener {
public:
    static constexpr const char* kClassName = "AppMaxRewardAd";
    static void describe(eng::ClassBuilder<AppMaxRewardAd>& b);

    static constexpr int kMaxReloads = 2;
    static constexpr float kReloadDelay = 4;  // seconds after an interstitial failure

    std::string rewardId;  // rewarded unit, 16 hexadecimal digits
    std::string interId;   // interstitial unit, 16 hexadecimal digits
    int reinterload = 0;   // interstitial failures counted

    void awake() override;
    void update() override;
    void onDestroy() override;
    bool validateData(eng::Runtime& rt, std::string& error) const;

    // Placements.
    void HomeRewarded() { showRewarded(1); }
    void ShopFreeCoin() { showRewarded(3); }
    void ShopGiftButton() { showRewarded(5); }
    void ForGoon() { showRewarded(7); }
    void BonusVideo() { showRewarded(9); }
    // The interstitial between screens.
    void CdShow();
    void CheckInterAdLoaded();
    void ReInterAdLoaded();

    void onRewardedLoaded(const std::string& unit) override;
    void onRewardedShowFailed(const std::string& unit, int error) override;
    void onRewardReceived(const std::string& unit) override;
    void onRewardedDismissed(const std::string& unit) override;
    void onInterstitialLoaded(const std::string& unit) override;
    void onInterstitialLoadFailed(const std::string& unit, int error) override;
    void onInterstitialShowFailed(const std::string& unit, int error) override;
    void onInterstitialHidden(const std::string& unit) override;

private:
    ClassValues& values() const;
    void showRewarded(int placement);
    void postOutcome(int watchState);
    void interstitialFailed();
    void timeRunsAgain();
    eng::Routine reload();

    bool subscribed_ = false;
};

// A configured unit identifier: 16 hexadecimal digits.
bool isUnitId(const std::string& id);

}  // namespace game
