#pragma once
// How the game reaches the social game service. The service belongs to the
// process (the class-wide values): the app may install another before the
// first scene (installNoSocialService for --social off), otherwise the local
// provider, keeping its boards in the saved profile, is made on first use.
// Completions arrive through pumpSocialService, once a frame.
#include <span>
#include <string>

namespace eng {
class Runtime;
}

namespace plat {
class LocalSocialService;
class SocialService;
}

namespace game {

plat::SocialService& socialService(eng::Runtime& rt);
// The local provider when it is the service in use, else nullptr.
plat::LocalSocialService* localSocialService(eng::Runtime& rt);
// No service on this platform: every call completes with failure.
void installNoSocialService(eng::Runtime& rt);
// The local provider with the shared leaderboard at `url` (http://HOST:PORT),
// whose runs it replays on game data `dataVersion`.
void installNetworkSocialService(eng::Runtime& rt, const std::string& url, const std::string& dataVersion);
void pumpSocialService(eng::Runtime& rt);

// The missions achievements (for completing 5, 10, 15, 20, 25 and 30
// missions): each one's progress in percent from "mm", the next mission to
// play, as whole(mm / N × 100) in single precision. The answers are ignored.
void reportMissionAchievements(eng::Runtime& rt);
int missionAchievementPercent(int mm, int missions);

}  // namespace game
