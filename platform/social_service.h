#pragma once
// The platform's social game service as the game sees it: signing the local
// player in, leaderboard scores, achievement progress, reading the player's
// achievements back and the service's own leaderboard and achievements
// screens. Every call may fail (no network, not signed in, no such service
// on the platform) and its completion callback says so. Completions are
// queued by the provider and handed out by pump(), which the game calls once
// per frame on its own thread, so a callback never runs inside the call that
// asked for it and the game never waits.
#include <functional>
#include <string>
#include <vector>

namespace plat {

struct AchievementProgress {
    std::string id;
    int percent = 0;  // may exceed 100
    bool completed = false;
};

struct AchievementDescription {
    std::string id;
    std::string title;
    std::string description;
};

class SocialService {
public:
    using Done = std::function<void(bool ok)>;
    using AchievementsLoaded = std::function<void(bool ok, const std::vector<AchievementProgress>&)>;
    using DescriptionsLoaded = std::function<void(bool ok, const std::vector<AchievementDescription>&)>;

    virtual ~SocialService() = default;

    virtual void authenticate(Done done) = 0;
    // Progress in percent, a whole number that may exceed 100.
    virtual void reportAchievementProgress(const std::string& achievement, int percent, Done done) = 0;
    virtual void reportScore(const std::string& leaderboard, long long score, Done done) = 0;
    virtual void loadAchievements(AchievementsLoaded done) = 0;
    virtual void loadAchievementDescriptions(DescriptionsLoaded done) = 0;
    // The service's own screens; nothing comes back.
    virtual void showLeaderboard(const std::string& leaderboard) = 0;
    virtual void showAchievements() = 0;

    // Hands out, in order, every completion queued so far. A callback may
    // make further calls; their completions wait for the next pump.
    void pump();

protected:
    void complete(std::function<void()> completion);
    // A provider with a thread of its own hands its answers to the game here, first thing in pump().
    virtual void deliverBackground() {}

private:
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> delivering_;
};

// Where there is no service: every call completes with failure.
class NoSocialService : public SocialService {
public:
    void authenticate(Done done) override;
    void reportAchievementProgress(const std::string& achievement, int percent, Done done) override;
    void reportScore(const std::string& leaderboard, long long score, Done done) override;
    void loadAchievements(AchievementsLoaded done) override;
    void loadAchievementDescriptions(DescriptionsLoaded done) override;
    void showLeaderboard(const std::string&) override {}
    void showAchievements() override {}
};

}  // namespace plat
