#pragma once
// The platform's social game service as the game sees it: achievement
// progress and leaderboard scores. Every call may fail (no network, not
// signed in, no such service on the platform); its completion callback says
// so, on the game's own thread, and the game never waits for it.
#include <functional>
#include <string>
#include <vector>

namespace plat {

class SocialService {
public:
    using Done = std::function<void(bool ok)>;

    virtual ~SocialService() = default;
    // Progress in percent, a whole number that may exceed 100.
    virtual void reportAchievementProgress(const std::string& achievement, int percent, Done done) = 0;
    virtual void reportScore(const std::string& leaderboard, long long score, Done done) = 0;
};

// The stand-in of a build without a service: it writes down what it was told
// and answers at once, with success unless told to fail.
class LocalSocialService : public SocialService {
public:
    struct Report {
        std::string id;  // achievement or leaderboard
        long long value; // percent or score
        bool score;      // a leaderboard score rather than achievement progress
    };

    void reportAchievementProgress(const std::string& achievement, int percent, Done done) override;
    void reportScore(const std::string& leaderboard, long long score, Done done) override;

    std::vector<Report> reports;
    bool failing = false;  // every call completes with failure
};

}  // namespace plat
