#pragma once
// The end-of-run interstitial (on the video controller's child "endad"): it
// shows at most one interstitial every 30 seconds. adShowTimer counts the
// seconds since the last one closed (real seconds: it runs on while the game
// waits); a request that comes sooner, or finds nothing to show, goes
// straight on to the results (the in-run canvas's videoWatched becomes 8),
// as does the interstitial's close.
#include <string>

#include "engine/core/class_info.h"
#include "engine/time/routines.h"
#include "platform/video_ads.h"

namespace game {

struct ClassValues;

class AppMaxEndAd : public eng::ComponentOf<AppMaxEndAd>, public plat::VideoAdListener {
public:
    static constexpr const char* kClassName = "AppMaxEndAd";
    static void describe(eng::ClassBuilder<AppMaxEndAd>& b);

    static constexpr int kMinSpacing = 30;  // seconds between two interstitials

    std::string adId;  // interstitial unit, 16 hexadecimal digits

    void awake() override;
    void update() override;
    void onDestroy() override;
    bool validateData(eng::Runtime& rt, std::string& error) const;

    void CdShow();

    void onInterstitialShowFailed(const std::string& unit, int error) override;
    void onInterstitialHidden(const std::string& unit) override;

private:
    ClassValues& values() const;
    void toResults();
    eng::Routine adShowTime();

    bool subscribed_ = false;
};

}  // namespace game
