#include "platform/social_service.h"

namespace plat {

void LocalSocialService::reportAchievementProgress(const std::string& achievement, int percent, Done done) {
    reports.push_back({achievement, percent, false});
    if (done) done(!failing);
}

void LocalSocialService::reportScore(const std::string& leaderboard, long long score, Done done) {
    reports.push_back({leaderboard, score, true});
    if (done) done(!failing);
}

}  // namespace plat
