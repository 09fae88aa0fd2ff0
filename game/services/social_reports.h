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
// The shared leaderboard at `url` (http://HOST:PORT), whose runs it replays
// on game data `dataVersion`: the options page offers its switch, and while
// the switch is on ("brdon" 1, kept in the profile) the service is the local
// provider with that board (NetworkSocialService), while it is off the local
// provider alone. Before the first scene, as the other installs.
void offerSharedBoard(eng::Runtime& rt, const std::string& url, const std::string& dataVersion);
// The last board address the game was given, and the switch's choice.
inline constexpr const char* kBoardUrlKey = "brdurl";
inline constexpr const char* kBoardOnKey = "brdon";
bool sharedBoardOffered(eng::Runtime& rt);
bool sharedBoardOn(eng::Runtime& rt);
// Stores the choice and swaps the provider at once; the one put aside is
// kept for the process, so the board's registration, its list and what it
// still has to send carry on when it is switched on again.
void setSharedBoard(eng::Runtime& rt, bool on);
void pumpSocialService(eng::Runtime& rt);

// The missions achievements (for completing 5, 10, 15, 20, 25 and 30
// missions): each one's progress in percent from "mm", the next mission to
// play, as whole(mm / N × 100) in single precision. The answers are ignored.
void reportMissionAchievements(eng::Runtime& rt);
int missionAchievementPercent(int mm, int missions);

}  // namespace game
