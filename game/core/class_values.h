#pragma once
// The class-wide values: state that crosses components and scenes, one copy
// per process, each starting at its documented start value. They live in one
// object the Runtime holds (rt.context<game::ClassValues>()), so a test makes
// "a new process" by making a new one. Scripts read them by name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
struct AchievementDescription;
class SocialService;
class Store;
class VideoAds;
}

namespace game {

struct ClassValues {
    // Rider collisions and run counters.
    int point = 0;     // score of the run
    int collect = 0;   // coins of the run
    int runtype = 0;   // 0 riding, -4 shield, -9 ride over or suspended
    int gmp = 0;       // 2 while double coins runs
    // Coins and bonus scores.
    int coinRx = 0;   // spin phase of the next coin to come alive
    int scrmltp = 0;  // the lasting score multiplier, as the run read it
    // Vehicles.
    int vState = 0;        // 0 road, 1 climbing, 2 roof, 3 dropping, 4 rocket, 8 jumping on a roof
    int vehicleState = 0;  // vehicles drive while 0
    // Speed.
    int crashType = 0;  // 0 head-on, 1 tunnel column, 2 side
    int motoSpeed = 0;  // the riding speed made known to others
    // Run state.
    int isMagnet = 0;
    int interAdState = 0;
    int timeMission = 0;
    int runtmmssn = 0;
    // Run HUD.
    int gameid = 0;
    int videoWatched = 0;
    int musicState = 0;  // 1 once the music object exists
    int theping = 0;     // 1 once a scene's own music maker (SetMfx) has run
    // Results screen.
    int bonusVideo = 0;  // 4 when the bonus video's reward arrived
    // Letters.
    int barState = 0;
    // Achievements.
    int magCount = 0;
    int gmpCount = 0;
    int smpCount = 0;
    int lttrCount = 0;
    int achCompCnt = 0;  // achievement levels waiting to be taken (the home button's badge)
    // Daily rewards.
    int dailyGiftCount = 0;
    // Gift offers (AddManager): gifts offered in this launch, and its own
    // video code (4 once the offer's video was watched).
    int giftCount = 0;
    int giftVideoWatched = 0;
    int wordGiftCount = 0;
    // Home screen.
    int pageState = 0;     // the page over the home screen: 0 none, 1 daily, 2 achievements, 3 shop, 5 riders, 6 options
    int partState = 0;     // the pass the home carousel shows (not bounded, not stored)
    int screenType = 0;    // screen shape class: 1 very tall, 2 tall, 3 wide, 0 not classified yet
    int videoAdState = 0;  // 2 while the home video's reward waits to be granted
    int splashState = 0;   // 1 once the title card has been shown in this process
    int pressedRh = 0;     // 1 once the carousel reached its last pass (ButtonHeaderRh)
    int characterId = 0;   // the player's rider on the home showcase (MenuScooter)
    int scooterId = 0;     // the scooter on the home showcase
    // Shop.
    int shopVideoState = 0;
    int shopSceneVideo = 0;  // 4 when the shop scene's video upgrade was rewarded
    // Classic main menu and start-up.
    int launchState = 0;      // 1 once the launch page has ended in this process
    int classicGameCenterState = 0;  // the classic menu's last sign-in: 1 succeeded, -1 failed
    // Video ads.
    int videoAdReady = 0;
    int interVideoLoad = 0;
    int watchState = 0;
    int adShowTimer = 30;  // seconds since the last interstitial closed
    // Social service: the home canvas's sign-in and report (KvTopList, 0..5).
    int gameCenterState = 0;

    // The video service of this process (game/services/video_service.h),
    // made on first use unless the app installed one.
    std::shared_ptr<plat::VideoAds> videoAds;
    // The social game service (game/services/social_reports.h), likewise.
    std::shared_ptr<plat::SocialService> socialService;
    // The shared leaderboard's address and data version, when the game knows
    // a board (the options page then offers its switch), and the provider the
    // switch put aside, kept so that switching back resumes it.
    std::string boardUrl, boardDataVersion;
    std::shared_ptr<plat::SocialService> idleSocialService;
    // The achievement descriptions the service last gave the achievements
    // page (KvAchievements.GetAchievementFeatures); null until it has.
    std::shared_ptr<const std::vector<plat::AchievementDescription>> achievementDescriptions;
    // The store service of this process (game/services/store_service.h), the
    // same way.
    std::shared_ptr<plat::Store> store;

    struct Entry {
        const char* name;
        int ClassValues::*member;
    };
    static const std::vector<Entry>& table();

    // For scripts: the value by name; false for an unknown name.
    bool get(std::string_view name, int& out) const;
    bool set(std::string_view name, int value);
    static std::vector<std::string> names();
};

}  // namespace game
