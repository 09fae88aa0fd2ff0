#pragma once
// The social service with the shared leaderboard (--social http://...):
// everything the local provider does, and besides, on a thread of its own so
// that no frame ever waits on the network, it registers the player with the
// board once (the id and token kept in the profile), submits the recording of
// each new record for the board to replay, and reads the board's top list,
// which the leaderboard page then shows. While the board cannot be reached
// the page shows the local list, as the local provider would.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/board_client.h"
#include "platform/local_social_service.h"

namespace plat {

class NetworkSocialService : public LocalSocialService {
public:
    // Not profile keys: never recorded, never sent with a recording.
    static constexpr const char* kPlayerKey = "brdplyr";
    static constexpr const char* kTokenKey = "brdtok";
    // A record's run not yet answered by the board: "SCORE COINS\nRECORDING".
    static constexpr const char* kPendingKey = "brdpend";
    static constexpr int kTopRows = 10;

    NetworkSocialService(Storage storage, std::function<std::string()> riderName, std::function<std::string()> today,
                         std::vector<AchievementDescription> descriptions, std::string url, std::string dataVersion);
    // Finishes what is under way and what is queued, for at most a few seconds.
    ~NetworkSocialService() override;

    void authenticate(Done done) override;
    void showLeaderboard(const std::string& leaderboard) override;
    std::vector<Entry> leaderboard(const std::string& id) const override;
    int boardRevision() const override { return revision_; }

    // A new record's recording, submitted in the background once registered;
    // when the board cannot be reached or is busy, at the next launch.
    void submitRun(std::string recording, long long score, long long coins);

    // Waits (for scripts and tests) until every request asked so far is
    // answered, and hands the answers to the game; false at the timeout.
    bool waitIdle(std::chrono::milliseconds timeout);

    // What the board last said, for scripts and tests.
    struct Status {
        bool registered = false;
        int submitted = 0, refused = 0;
        std::string lastError;
        bool sharedBoard = false;  // the page shows the board's list
        bool pending = false;      // a run waits to be sent at a later launch
    };
    Status status() const;

protected:
    void deliverBackground() override;

private:
    void post(std::function<void()> job);  // runs on the network thread
    void work();
    void refreshTop();
    void deliver(std::function<void()> onGameThread);  // from the network thread
    void ensureRegistered();
    void submitPending();

    BoardClient client_;
    const std::string dataVersion_;
    std::function<std::string()> riderName_;  // the name the player registers with
    std::string token_;  // read on the game thread; copied into jobs
    bool registering_ = false;
    bool pendingTried_ = false;  // a run left waiting by an earlier launch was sent
    std::vector<std::function<void()>> waitingForToken_;  // submissions made before registration finished
    std::vector<Entry> shared_;
    bool haveShared_ = false;
    int revision_ = 0;
    Status status_;

    std::mutex lock_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::function<void()>> inbox_;
    bool stopping_ = false;
    bool working_ = false;  // a job is under way
    std::condition_variable idle_;
    std::chrono::steady_clock::time_point deadline_;  // at exit: queued jobs are given up after it
    std::thread thread_;
};

}  // namespace plat
