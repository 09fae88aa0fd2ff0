/*
 * Keeps the process's video service and turns the screens' requests into messages for the live
 * video controller. The controller is looked up again at each request, so none is held across
 * scenes.
 */
#include "game/services/video_service.h"

#include <memory>

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/services/app_max_reward_ad.h"
#include "platform/sandbox_video_ads.h"

namespace game {

using namespace eng::literals;

plat::VideoAds& videoAds(eng::Runtime& rt) {
    ClassValues& v = rt.context<ClassValues>();
    if (!v.videoAds) {
        // The sandbox reads this clock whenever it needs the time, so the clock has to outlive it.
        const eng::Clock& clock = rt.clock;
        v.videoAds = std::make_shared<plat::SandboxVideoAds>([&clock] { return clock.realTime(); });
    }
    return *v.videoAds;
}

plat::SandboxVideoAds* sandboxVideoAds(eng::Runtime& rt) { return dynamic_cast<plat::SandboxVideoAds*>(&videoAds(rt)); }

// Looks at top-level objects only and takes the first whose component is enabled and whose object
// is active.
eng::GameObject* videoController(eng::Runtime& rt) {
    for (eng::GameObject* root : rt.world.roots())
        if (auto* c = root->get<AppMaxRewardAd>(); c && c->enabled() && root->activeInHierarchy()) return root;
    return nullptr;
}

void requestRewardedVideo(eng::Runtime& rt, VideoPlacement placement) {
    static const eng::Name kOps[] = {"HomeRewarded"_n, "ShopFreeCoin"_n, "ShopGiftButton"_n, "ForGoon"_n,
                                         "BonusVideo"_n};
    // The odd placement codes become places in kOps, which must keep the enum's order: kForGoon is
    // 7, (7 - 1) / 2 is 3, and kOps[3] is ForGoon.
    const int index = (static_cast<int>(placement) - 1) / 2;
    if (index < 0 || index >= static_cast<int>(std::size(kOps))) return;
    eng::send(videoController(rt), kOps[index]);
}

void requestInterstitial(eng::Runtime& rt) { eng::send(videoController(rt), "CdShow"_n); }

void checkInterstitialLoaded(eng::Runtime& rt) { eng::send(videoController(rt), "CheckInterAdLoaded"_n); }

void requestEndOfRunInterstitial(eng::Runtime& rt) {
    eng::GameObject* controller = videoController(rt);
    eng::send(controller ? controller->child("endad") : nullptr, "CdShow"_n);
}

}  // namespace game
