#pragma once
// How the game reaches the video advertisement service. The service object
// belongs to the process (the class-wide values); the app may install a real
// one before the first scene, otherwise the desktop sandbox is made on first
// use. The screens ask the long-lived video controller (the top-level object
// carrying AppMaxRewardAd, made by the services/video_ads template) for
// videos; without one, nothing happens, as with a service that never answers.
namespace eng {
class GameObject;
class Runtime;
}

namespace plat {
class SandboxVideoAds;
class VideoAds;
}

namespace game {

plat::VideoAds& videoAds(eng::Runtime& rt);
// The sandbox when it is the service in use, else nullptr.
plat::SandboxVideoAds* sandboxVideoAds(eng::Runtime& rt);

// Rewarded placements: the code in watchState while the video shows; the
// next even code once its reward arrived.
enum VideoPlacement : int {
    kHomeRewarded = 1,
    kShopFreeCoin = 3,
    kShopGiftButton = 5,
    kForGoon = 7,   // continue after a crash
    kBonusVideo = 9 // the results bonus
};

// The live video controller, or nullptr.
eng::GameObject* videoController(eng::Runtime& rt);

void requestRewardedVideo(eng::Runtime& rt, VideoPlacement placement);
// The interstitial between screens (the video controller's CdShow).
void requestInterstitial(eng::Runtime& rt);
// Loads an interstitial unless one is loaded (when a run starts).
void checkInterstitialLoaded(eng::Runtime& rt);
// The end-of-run interstitial, paced by adShowTimer (AppMaxEndAd's CdShow).
void requestEndOfRunInterstitial(eng::Runtime& rt);

}  // namespace game
