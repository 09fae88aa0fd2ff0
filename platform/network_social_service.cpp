/*
 * Layers a shared board over the local provider, using one worker thread and two queues. Calls on
 * the game thread post jobs to jobs_, work() runs them one at a time in order, and their answers
 * travel through deliver() into inbox_, which deliverBackground() empties on the game thread. The
 * token, the status and the shared list are therefore touched by the game thread alone and need no
 * lock; lock_ guards the queues, the two worker flags and the deadline. A job must copy in what it
 * needs and hand back its results as a closure.
 */
#include "platform/network_social_service.h"

#include <chrono>
#include <cstdio>
#include <utility>

namespace plat {
namespace {

constexpr auto kFinishAtExit = std::chrono::seconds(5);

}  // namespace

// riderName is copied into the base first and moved into this class's member last, because both
// keep one.
NetworkSocialService::NetworkSocialService(Storage storage, std::function<std::string()> riderName,
                                           std::function<std::string()> today,
                                           std::vector<AchievementDescription> descriptions, std::string url,
                                           std::string dataVersion)
    : LocalSocialService(std::move(storage), riderName, std::move(today), std::move(descriptions)),
      client_(std::move(url)),
      dataVersion_(std::move(dataVersion)),
      riderName_(std::move(riderName)) {
    // The parameter named storage has been moved from and hides the accessor, hence this->.
    token_ = this->storage().read(kTokenKey);
    status_.registered = !token_.empty();
    // Started in the body, once every member the worker uses has been constructed.
    thread_ = std::thread([this] { work(); });
    post([this] { refreshTop(); });  // the page has the board's list when it opens
}

// The worker goes on taking queued jobs until none is left or the deadline passes. The deadline is
// checked between jobs, so one already running is waited for. The join must come before the
// members go, since jobs use them through this.
NetworkSocialService::~NetworkSocialService() {
    {
        std::lock_guard hold(lock_);
        stopping_ = true;
        deadline_ = std::chrono::steady_clock::now() + kFinishAtExit;
    }
    ready_.notify_all();
    thread_.join();
}

void NetworkSocialService::authenticate(Done done) {
    LocalSocialService::authenticate(std::move(done));
    ensureRegistered();
    post([this] { refreshTop(); });
}

void NetworkSocialService::showLeaderboard(const std::string& leaderboard) {
    LocalSocialService::showLeaderboard(leaderboard);
    post([this] { refreshTop(); });
}

std::vector<LocalSocialService::Entry> NetworkSocialService::leaderboard(const std::string& id) const {
    // The id matters only for the local list; once held, the shared list answers for any id.
    return haveShared_ ? shared_ : LocalSocialService::leaderboard(id);
}

void NetworkSocialService::submitRun(std::string recording, long long score, long long coins) {
    // Kept in the profile until the board has answered, so a record made
    // while it cannot be reached is sent at a later launch.
    storage().write(kPendingKey, std::to_string(score) + " " + std::to_string(coins) + "\n" + recording);
    // The token is copied when send runs, not when it is made, so a run that waited for
    // registration goes out with the new token.
    auto send = [this, recording = std::move(recording), score, coins] {
        post([this, token = token_, recording, score, coins] {
            std::string error;
            int status = 0;
            // status stays 0 if no answer sets it. A 503 leaves the run pending, while a 400
            // counts as refused and is not sent again.
            const bool ok = client_.submitRun(token, recording, score, coins, dataVersion_, error, &status);
            // No answer, a busy board or its own failure: try again later.
            const bool later = !ok && (status == 0 || status == 429 || status >= 500);
            deliver([this, ok, later, error, recording] {
                if (ok) ++status_.submitted;
                else if (!later) ++status_.refused;
                status_.lastError = error;
                // A newer run may have replaced the pending text since this one was sent. With
                // "1200 30\nABC" stored, an answer for recording "ABC" matches the tail and clears
                // it; an answer for "XYZ" leaves it waiting.
                const std::string pending = storage().read(kPendingKey);
                const bool thisOne = pending.size() >= recording.size() &&
                                     pending.compare(pending.size() - recording.size(), recording.size(), recording) == 0;
                if (!later && thisOne) storage().write(kPendingKey, "");
            });
            // Already on the network thread, so it is called directly, after the submission the
            // new list may include.
            refreshTop();
        });
    };
    if (!token_.empty()) return send();
    waitingForToken_.push_back(std::move(send));
    ensureRegistered();
}

void NetworkSocialService::submitPending() {
    const std::string pending = storage().read(kPendingKey);
    const std::size_t nl = pending.find('\n');
    long long score = -1, coins = -1;
    // "1200 30\nABC" gives score 1200, coins 30 and recording "ABC". Empty text has no newline and
    // ends here.
    if (nl == std::string::npos || std::sscanf(pending.c_str(), "%lld %lld", &score, &coins) != 2 || score < 0 || coins < 0)
        return;
    submitRun(pending.substr(nl + 1), score, coins);
}

NetworkSocialService::Status NetworkSocialService::status() const {
    Status s = status_;
    s.sharedBoard = haveShared_;
    s.pending = !storage().read(kPendingKey).empty();
    return s;
}

void NetworkSocialService::ensureRegistered() {
    // registering_ covers the time between the job and its answer, so repeated calls cannot
    // register twice. A failure clears it, and the next call tries again.
    if (!token_.empty() || registering_) return;
    registering_ = true;
    std::string name = riderName_();
    if (name.empty()) name = "Rider";
    post([this, name] {
        long long id = 0;
        std::string token, error;
        const bool ok = client_.registerPlayer(name, id, token, error);
        deliver([this, ok, id, token, error] {
            registering_ = false;
            if (!ok) {
                // The run waiting stays in the profile for a later launch.
                status_.lastError = error;
                waitingForToken_.clear();
                return;
            }
            token_ = token;
            storage().write(kPlayerKey, std::to_string(id));
            storage().write(kTokenKey, token);
            status_.registered = true;
            // token_ has to be set before this, as each send copies it. The exchange empties the
            // member first, so the loop walks a list nothing else can change.
            for (auto& send : std::exchange(waitingForToken_, {})) send();
        });
    });
}

// Blocks on the network, so it may run only inside a job.
void NetworkSocialService::refreshTop() {
    std::vector<BoardRow> rows;
    std::string error;
    const bool ok = client_.top(kTopRows, rows, error);
    deliver([this, ok, rows = std::move(rows), error] {
        if (!ok) status_.lastError = error;
        // With no shared list to lose, a failure changes nothing and the revision stays, sparing
        // the page a refill.
        if (!ok && !haveShared_) return;
        // Unreachable: the page falls back to the local list.
        shared_.clear();
        if (ok)
            for (const BoardRow& r : rows) shared_.push_back({r.score, "", r.name});
        haveShared_ = ok;
        ++revision_;
    });
}

void NetworkSocialService::post(std::function<void()> job) {
    {
        std::lock_guard hold(lock_);
        if (stopping_) return;
        jobs_.push_back(std::move(job));
    }
    ready_.notify_one();
}

void NetworkSocialService::deliver(std::function<void()> onGameThread) {
    std::lock_guard hold(lock_);
    inbox_.push_back(std::move(onGameThread));
}

void NetworkSocialService::deliverBackground() {
    // At the first pump the game is booted (the rider has a name to register with).
    if (!pendingTried_) {
        pendingTried_ = true;
        submitPending();
    }
    std::vector<std::function<void()>> arrived;
    {
        // The answers run after the lock is released: they may call post(), which takes the same
        // lock and would deadlock.
        std::lock_guard hold(lock_);
        arrived.swap(inbox_);
    }
    for (auto& f : arrived) f();
}

bool NetworkSocialService::waitIdle(std::chrono::milliseconds timeout) {
    // One end time is shared by all rounds, however many answers lead to further jobs.
    const auto until = std::chrono::steady_clock::now() + timeout;
    // An answer may ask for more (a registration sends the runs that waited for it).
    for (;;) {
        std::unique_lock hold(lock_);
        if (!idle_.wait_until(hold, until, [this] { return jobs_.empty() && !working_; })) return false;
        if (inbox_.empty()) return true;
        hold.unlock();
        deliverBackground();
    }
}

void NetworkSocialService::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock hold(lock_);
            ready_.wait(hold, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty() || (stopping_ && std::chrono::steady_clock::now() > deadline_)) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Set under the same lock as the pop, so waitIdle() cannot see an empty queue and miss
            // the job just taken.
            working_ = true;
        }
        job();
        {
            std::lock_guard hold(lock_);
            working_ = false;
        }
        idle_.notify_all();
    }
}

}  // namespace plat
