#pragma once
// The social service of a build without a platform service, the default:
// the player is signed in at once, and the leaderboards (the best runs on
// this machine, each with the rider's name and the date) and the achievement
// progress are kept in the saved profile through the storage it is given.
// Its leaderboard and achievements screens are drawn by the game, which
// reads page() and closes it again. Tests and scripts can make sign-in or
// the reports fail.
#include <functional>
#include <string>
#include <vector>

#include "platform/social_service.h"

namespace plat {

class LocalSocialService : public SocialService {
public:
    // Two saved texts: the leaderboards and the achievement progress.
    struct Storage {
        std::function<std::string(const char* key)> read;
        std::function<void(const char* key, const std::string& value)> write;
    };
    static constexpr const char* kBoardsKey = "lclbrds";
    static constexpr const char* kAchievementsKey = "lclachs";
    static constexpr std::size_t kBoardSize = 10;

    struct Entry {
        long long score = 0;
        std::string date;  // "YYYY-MM-DD"
        std::string name;  // the rider
    };
    // What was asked for, for tests and scripts.
    struct Report {
        std::string id;   // achievement or leaderboard
        long long value;  // percent or score
        bool score;       // a leaderboard score rather than achievement progress
        bool ok;
    };
    struct Settings {
        bool signInOk = true;
        bool reportsOk = true;  // scores, progress and the loads
    };
    enum class Page { None, Leaderboard, Achievements };

    LocalSocialService(Storage storage, std::function<std::string()> riderName, std::function<std::string()> today,
                       std::vector<AchievementDescription> descriptions);

    void authenticate(Done done) override;
    void reportAchievementProgress(const std::string& achievement, int percent, Done done) override;
    void reportScore(const std::string& leaderboard, long long score, Done done) override;
    void loadAchievements(AchievementsLoaded done) override;
    void loadAchievementDescriptions(DescriptionsLoaded done) override;
    void showLeaderboard(const std::string& leaderboard) override;
    void showAchievements() override;

    bool signedIn() const { return signedIn_; }
    // Best first.
    virtual std::vector<Entry> leaderboard(const std::string& id) const;
    // Changes whenever leaderboard() would answer otherwise without a report
    // from this game (a shared list arriving): a page shown fills again.
    virtual int boardRevision() const { return 0; }
    std::vector<AchievementProgress> achievements() const;
    const std::vector<AchievementDescription>& descriptions() const { return descriptions_; }

    Page page() const { return page_; }
    const std::string& pageBoard() const { return pageBoard_; }
    void closePage() { page_ = Page::None; }

    Settings settings;
    std::vector<Report> reports;

protected:
    Storage& storage() { return storage_; }
    const Storage& storage() const { return storage_; }

private:
    struct Board {
        std::string id;
        std::vector<Entry> entries;
    };
    std::vector<Board> loadBoards() const;
    void saveBoards(const std::vector<Board>& boards);
    void saveAchievements(const std::vector<AchievementProgress>& list);

    Storage storage_;
    std::function<std::string()> riderName_;
    std::function<std::string()> today_;
    std::vector<AchievementDescription> descriptions_;
    bool signedIn_ = false;
    Page page_ = Page::None;
    std::string pageBoard_;
};

}  // namespace plat
