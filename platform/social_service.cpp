/*
 * Holds completions in a queue until pump() runs them, and supplies the fallback provider, whose
 * requests with a callback are answered by a queued failure.
 */
#include "platform/social_service.h"

#include <utility>

namespace plat {

void SocialService::complete(std::function<void()> completion) { queue_.push_back(std::move(completion)); }

void SocialService::pump() {
    deliverBackground();
    // Swapping first sends completions queued by a callback to the other vector, not the one being
    // walked.
    delivering_.swap(queue_);
    for (auto& completion : delivering_) completion();
    delivering_.clear();
}

void NoSocialService::authenticate(Done done) {
    complete([done] { if (done) done(false); });
}

void NoSocialService::reportAchievementProgress(const std::string&, int, Done done) {
    complete([done] { if (done) done(false); });
}

void NoSocialService::reportScore(const std::string&, long long, Done done) {
    complete([done] { if (done) done(false); });
}

void NoSocialService::loadAchievements(AchievementsLoaded done) {
    complete([done] { if (done) done(false, {}); });
}

void NoSocialService::loadAchievementDescriptions(DescriptionsLoaded done) {
    complete([done] { if (done) done(false, {}); });
}

}  // namespace plat
