/*
 * Answers the board's HTTP API: players register for a token, submit recorded runs and read the
 * ranking. create() builds a State in order (data version, store, verifier, pool, routes, bound
 * port), and run() then serves it. A request first pays from its address's allowance; a run then
 * passes the token check, the player's allowance, parsing and a lookup by hash, and only a
 * recording not yet known goes to the pool, where verify() replays and ranks it. The HTTP thread
 * waits a limited time for that outcome through a promise.
 */
#include "server/board_server.h"

#include <httplib.h>

#include <atomic>
#include <charconv>
#include <future>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <thread>

#include "app/playtest/data_version.h"
#include "app/playtest/recording.h"
#include "server/board_store.h"
#include "server/rate_limiter.h"
#include "server/secrets.h"
#include "server/submission.h"
#include "server/worker_pool.h"

namespace board {

using nlohmann::json;

namespace {

constexpr int kMaxTop = 100;
constexpr int kMaxSpan = 50;

void answer(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

void refuse(httplib::Response& res, int status, const std::string& reason) { answer(res, status, {{"error", reason}}); }

void tooMany(httplib::Response& res, int status, int seconds, const std::string& reason) {
    res.set_header("Retry-After", std::to_string(seconds));
    refuse(res, status, reason);
}

json rowJson(const BoardRow& r) {
    return {{"place", r.place}, {"player", r.player}, {"name", r.name}, {"score", r.score}, {"coins", r.coins}};
}

json rowsJson(const std::vector<BoardRow>& rows) {
    json list = json::array();
    for (const BoardRow& r : rows) list.push_back(rowJson(r));
    return {{"rows", list}};
}

// A whole number from a path or query; false when it is not one in [min, max].
bool wholeIn(const std::string& text, long long min, long long max, long long& out) {
    long long v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || p != text.data() + text.size() || v < min || v > max) return false;
    out = v;
    return true;
}

// Returns false only after it has sent the 400 itself, so the caller must return without
// answering. A missing key gives the fallback, which is not checked against min and max.
bool queryNumber(const httplib::Request& req, const char* key, long long fallback, long long min, long long max,
                 long long& out, httplib::Response& res) {
    if (!req.has_param(key)) return out = fallback, true;
    if (wholeIn(req.get_param_value(key), min, max, out)) return true;
    refuse(res, 400, std::string("'") + key + "' must be a whole number from " + std::to_string(min) + " to " +
                         std::to_string(max));
    return false;
}

// What a finished verification answers.
struct Outcome {
    int status = 500;
    json body;
};

}  // namespace

struct BoardServer::State {
    ServerOptions options;
    // The store and verifier are declared before the pool and so destroyed after it: jobs in the
    // pool use both.
    std::unique_ptr<BoardStore> store;
    std::unique_ptr<Verifier> verifier;
    std::unique_ptr<WorkerPool> pool;
    // players is keyed by player id, addresses and signUps by the remote address. A take() of 0
    // lets the call through; another result is the wait in seconds.
    RateLimiter players, addresses, signUps;
    httplib::Server http;
    int port = 0;
    std::atomic<long long> replays{0};

    explicit State(const ServerOptions& o)
        : options(o),
          players(o.playerRuns, o.playerBurst),
          addresses(o.addressRequests, o.addressBurst),
          signUps(o.addressSignUps, o.signUpBurst) {}

    void routes();
    void registerPlayer(const httplib::Request& req, httplib::Response& res);
    void submitRun(const httplib::Request& req, httplib::Response& res);
    Outcome verify(long long player, const Submission& s, const std::string& hash);
    std::optional<long long> player(const httplib::Request& req, httplib::Response& res);
};

std::optional<long long> BoardServer::State::player(const httplib::Request& req, httplib::Response& res) {
    const std::string auth = req.get_header_value("Authorization");
    constexpr std::string_view kBearer = "Bearer ";
    if (auth.rfind(kBearer, 0) != 0 || auth.size() == kBearer.size()) {
        refuse(res, 401, "the request needs 'Authorization: Bearer TOKEN'");
        return std::nullopt;
    }
    // The store knows tokens only by their SHA-256, so the received one is hashed as in
    // registerPlayer before the lookup.
    const auto id = store->playerWithToken(sha256Hex(std::string_view(auth).substr(kBearer.size())));
    if (!id) refuse(res, 401, "the token is not a player's");
    return id;
}

void BoardServer::State::registerPlayer(const httplib::Request& req, httplib::Response& res) {
    // The allowance is taken before the body is parsed, so a malformed registration costs one too.
    if (const int wait = signUps.take(req.remote_addr)) return tooMany(res, 429, wait, "too many registrations from this address");
    std::string name, error;
    if (!parseRegistration(req.body, name, error)) return refuse(res, 400, error);
    const std::string token = newToken();
    const long long id = store->addPlayer(name, sha256Hex(token));
    // The token itself is given out only here: the store gets just its hash, so a lost token
    // cannot be shown again.
    answer(res, 201, {{"player", id}, {"token", token}});
}

void BoardServer::State::submitRun(const httplib::Request& req, httplib::Response& res) {
    const auto id = player(req, res);
    if (!id) return;
    // Charged after the token check, so a request without a valid token costs no player's
    // allowance, while a malformed or repeated submission does.
    if (const int wait = players.take(std::to_string(*id))) return tooMany(res, 429, wait, "too many runs from this player");
    Submission s;
    std::string error;
    if (!parseSubmission(req.body, s, error)) return refuse(res, 400, error);
    const std::string hash = sha256Hex(s.recording);
    // The same recording again is answered from the board, not replayed.
    if (const auto known = store->knownRun(hash)) {
        if (known->player != *id)
            return answer(res, 409, {{"status", "refused"}, {"reason", "another player submitted this recording"}});
        // The stored score and coins come from an earlier replay, so a claim that differs can be
        // refused without another one.
        if (known->score != s.score || known->coins != s.coins)
            return answer(res, 422, {{"status", "refused"}, {"reason", claimMismatch(s, known->score, known->coins)}});
        json body = {{"status", "ranked"}, {"duplicate", true}};
        if (const auto best = store->best(*id)) body["best"] = rowJson(*best);
        return answer(res, 200, body);
    }
    // Shared between this handler and the job: when the wait below runs out and the handler
    // returns, the job still has a promise to fulfil.
    auto done = std::make_shared<std::promise<Outcome>>();
    std::future<Outcome> result = done->get_future();
    const long long who = *id;
    // The job owns its copies of the id, submission and hash, for it may outlive this call; s is
    // moved from here and must not be read afterwards.
    const bool queued = pool->tryPost([this, done, who, s = std::move(s), hash] {
        try {
            done->set_value(verify(who, s, hash));
        } catch (const std::exception& e) {
            // An exception on a worker thread does not reach the server's exception handler, so it
            // becomes an outcome here and the waiting request gets its 500.
            if (options.log) *options.log << "lanerider-board: " << e.what() << std::endl;
            done->set_value({500, {{"error", "the board could not keep the run"}}});
        }
    });
    if (!queued) return tooMany(res, 503, 1, "every verifier is busy; try again shortly");
    // A verification that outlasts this wait is still ranked; resubmitting finds it.
    const auto patience = options.limits.maxTime * 2 + std::chrono::seconds(1);
    // The wait is twice the replay limit plus a second: 21 seconds for a limit of 10. Time spent
    // in the pool's queue counts against it as well.
    if (result.wait_for(patience) != std::future_status::ready)
        return tooMany(res, 503, 1, "the verification is taking long; submit again to learn its outcome");
    Outcome o = result.get();
    answer(res, o.status, o.body);
}

Outcome BoardServer::State::verify(long long who, const Submission& s, const std::string& hash) {
    const Verdict v = verifier->judge(s);
    ++replays;
    if (!v.ranked) return {422, {{"status", "refused"}, {"reason", v.reason}}};
    // Two copies of one recording may both pass the lookup in submitRun while neither is stored.
    // addRun settles it: the later one gets false, and the answer is 200 with duplicate true
    // instead of 201.
    const bool fresh = store->addRun({who, hash, v.score, v.coins, v.frames});
    json body = {{"status", "ranked"}, {"duplicate", !fresh}, {"score", v.score}, {"coins", v.coins}};
    if (const auto best = store->best(who)) body["best"] = rowJson(*best);
    return {fresh ? 201 : 200, body};
}

void BoardServer::State::routes() {
    http.set_payload_max_length(options.maxBody);
    http.set_read_timeout(options.ioTimeoutSeconds, 0);
    http.set_write_timeout(options.ioTimeoutSeconds, 0);
    http.set_keep_alive_timeout(options.ioTimeoutSeconds);
    const int threads = options.httpThreads;
    // httplib takes ownership of the queue made here. A submission holds one of these threads
    // while it waits for its verification.
    http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };

    // Runs ahead of route matching, so an unknown path costs the address a request as well.
    http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (const int wait = addresses.take(req.remote_addr)) {
            tooMany(res, 429, wait, "too many requests from this address");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    http.set_exception_handler([this](const httplib::Request&, httplib::Response& res, std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            if (options.log) *options.log << "lanerider-board: " << x.what() << std::endl;
        } catch (...) {
        }
        refuse(res, 500, "the board failed to answer");
    });
    http.set_error_handler([this](const httplib::Request&, httplib::Response& res) {
        // httplib comes here for error statuses the handlers answered themselves, too; a body
        // already set is kept, and only a bare status is given one.
        if (!res.body.empty()) return;
        if (res.status == 413) refuse(res, 413, "the body is longer than " + std::to_string(options.maxBody) + " bytes");
        else if (res.status == 404) refuse(res, 404, "no such request; the API is under /v1/");
        else refuse(res, res.status, "the request was refused");
    });
    if (options.log) {
        http.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
            *options.log << req.method << ' ' << req.path << ' ' << res.status << std::endl;
        });
    }

    http.Get("/v1/version", [this](const httplib::Request&, httplib::Response& res) {
        answer(res, 200, {{"recording", app::playtest::kRecordingVersion}, {"data", verifier->dataVersion()}});
    });
    http.Post("/v1/players", [this](const httplib::Request& req, httplib::Response& res) { registerPlayer(req, res); });
    http.Post("/v1/runs", [this](const httplib::Request& req, httplib::Response& res) { submitRun(req, res); });
    http.Get("/v1/top", [this](const httplib::Request& req, httplib::Response& res) {
        long long n = 0;
        if (queryNumber(req, "n", 10, 1, kMaxTop, n, res)) answer(res, 200, rowsJson(store->top(static_cast<int>(n))));
    });
    http.Get(R"(/v1/around/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
        long long id = 0, span = 0;
        if (!wholeIn(req.matches[1], 1, std::numeric_limits<long long>::max(), id)) return refuse(res, 400, "bad player id");
        if (!queryNumber(req, "span", 5, 0, kMaxSpan, span, res)) return;
        const auto rows = store->around(id, static_cast<int>(span));
        if (rows.empty()) return refuse(res, 404, "the player has no ranked run");
        answer(res, 200, rowsJson(rows));
    });
    http.Get(R"(/v1/players/(\d+)/best)", [this](const httplib::Request& req, httplib::Response& res) {
        long long id = 0;
        if (!wholeIn(req.matches[1], 1, std::numeric_limits<long long>::max(), id)) return refuse(res, 400, "bad player id");
        const auto best = store->best(id);
        if (!best) return refuse(res, 404, "the player has no ranked run");
        answer(res, 200, rowJson(*best));
    });
}

BoardServer::BoardServer(std::unique_ptr<State> state) : state_(std::move(state)) {}
BoardServer::~BoardServer() { stop(); }

std::unique_ptr<BoardServer> BoardServer::create(const ServerOptions& options, std::string& error) {
    auto state = std::make_unique<State>(options);
    std::string version = app::playtest::dataVersion(options.dataDir, error);
    // Read before the store is opened, so a bad data folder ends the start without touching the
    // database.
    if (version.empty()) return nullptr;
    state->store = openBoardStore(options.db, error);
    if (!state->store) return nullptr;
    state->verifier = std::make_unique<Verifier>(options.dataDir, std::move(version), options.limits);
    // hardware_concurrency() may report 0 when it cannot tell; the pool still gets one worker
    // then.
    const int workers = options.workers > 0 ? options.workers : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    state->pool = std::make_unique<WorkerPool>(workers, options.queue);
    // The handlers keep the State's address. Moving the unique_ptr below leaves the object in
    // place, so that address stays valid.
    state->routes();
    // Binding is separate from serving, so the port is known before run(): with port 0 the system
    // picks one and port() reports it. Both branches give -1 on failure.
    state->port = options.port == 0 ? state->http.bind_to_any_port(options.host.c_str())
                                    : (state->http.bind_to_port(options.host.c_str(), options.port) ? options.port : -1);
    if (state->port <= 0) {
        error = "cannot listen on " + options.host + ":" + std::to_string(options.port);
        return nullptr;
    }
    return std::unique_ptr<BoardServer>(new BoardServer(std::move(state)));
}

int BoardServer::port() const { return state_->port; }
void BoardServer::run() { state_->http.listen_after_bind(); }
void BoardServer::stop() { state_->http.stop(); }
WorkerPool& BoardServer::pool() { return *state_->pool; }
long long BoardServer::replays() const { return state_->replays; }

}  // namespace board
