#pragma once
// What the score server's tests share: real recordings made by the game's
// own headless recorder (the lanerider binary with --bot --record, kept in
// the build folder so each is made once), a server started in the test on
// an ephemeral loopback port over either store, and small client helpers.
#include <gtest/gtest.h>
#include <httplib.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "app/playtest/data_version.h"
#include "app/playtest/recording.h"
#include "server/board_server.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace boardtest {

using nlohmann::json;

// The recording of the autopilot riding `frames` frames from seed `seed`.
inline std::string botRecording(int seed, int frames) {
    namespace fs = std::filesystem;
    fs::create_directories(LR_BOARD_CACHE_DIR);
    const std::string name = std::string(LR_BOARD_CACHE_DIR) + "/bot-" + std::to_string(seed) + "-" + std::to_string(frames);
    if (!fs::exists(name + ".lrrec")) {
        // Several test processes may make it at once: each writes its own and renames.
        const std::string mine = name + "." + std::to_string(::getpid());
        lrtest::ChildProcess game({LR_GAME_BINARY, "--bot", "--headless", "--frames", std::to_string(frames), "--seed",
                                   std::to_string(seed), "--record", mine + ".lrrec", "--profile", mine + ".db"});
        EXPECT_EQ(game.wait(), 0);
        fs::rename(mine + ".lrrec", name + ".lrrec");
        for (const char* extra : {".db", ".db-wal", ".db-shm", ".db.lock"}) fs::remove(mine + extra);
    }
    return lrtest::readFile(name + ".lrrec");
}

// The claims a recording makes on its 'end' line: score and coins.
struct Claims {
    long long score = 0, coins = 0;
};
inline Claims claimsOf(const std::string& recording) {
    app::playtest::Recording r;
    std::string error;
    EXPECT_TRUE(app::playtest::parseRecording(recording, "run", r, error)) << error;
    return {r.outcome.point, r.outcome.collect};
}

inline std::string gameDataVersion() {
    std::string error;
    return app::playtest::dataVersion(LR_DATA_DIR, error);
}

enum class StoreKind { Sqlite, Postgres };
inline const char* storeName(StoreKind k) { return k == StoreKind::Sqlite ? "SQLite" : "PostgreSQL"; }

// A fresh database on the tests' PostgreSQL server; empty with the reason to skip.
inline std::string freshPostgres(std::string& skip) {
    const std::string dir = LR_BOARD_PG_DIR;
    if (std::filesystem::exists(dir + "/skipped")) {
        skip = lrtest::readFile(dir + "/skipped");
        return {};
    }
    if (!std::filesystem::exists(dir + "/url")) {
        skip = "no PostgreSQL server was started for the tests (ctest starts it: board.postgres.start)";
        return {};
    }
    std::string url = lrtest::readFile(dir + "/url");
    while (!url.empty() && url.back() == '\n') url.pop_back();
    static std::atomic<int> count{0};
    const std::string db = "board_" + std::to_string(::getpid()) + "_" + std::to_string(count++);
    PGconn* c = PQconnectdb(url.c_str());
    PGresult* r = PQexec(c, ("CREATE DATABASE " + db).c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok) ADD_FAILURE() << "CREATE DATABASE: " << PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
    const std::size_t slash = url.find(":///") + 4;
    return url.substr(0, slash) + db + url.substr(url.find('?'));
}

// A server on a loopback port, serving on a thread of its own.
class RunningBoard {
public:
    RunningBoard(board::ServerOptions o, std::string& error) {
        o.host = "127.0.0.1";
        o.port = 0;
        o.dataDir = LR_DATA_DIR;
        server_ = board::BoardServer::create(o, error);
        if (server_) thread_ = std::thread([this] { server_->run(); });
    }
    ~RunningBoard() {
        if (!server_) return;
        server_->stop();
        thread_.join();
    }
    explicit operator bool() const { return server_ != nullptr; }
    board::BoardServer& server() { return *server_; }
    httplib::Client client() const {
        httplib::Client c("127.0.0.1", server_->port());
        c.set_read_timeout(30, 0);
        return c;
    }

private:
    std::unique_ptr<board::BoardServer> server_;
    std::thread thread_;
};

// The server over the store of the test's parameter, in a fresh database.
class BoardTest : public ::testing::TestWithParam<StoreKind> {
protected:
    // Starts the server; skips the test when its store is not there.
    void start(board::ServerOptions o = {}) {
        if (GetParam() == StoreKind::Sqlite) {
            o.db = dir_.file("board.db");
        } else {
            std::string skip;
            o.db = freshPostgres(skip);
            if (o.db.empty()) GTEST_SKIP() << skip;
        }
        std::string error;
        board_ = std::make_unique<RunningBoard>(o, error);
        ASSERT_TRUE(*board_) << error;
    }
    httplib::Client client() const { return board_->client(); }

    // A new player: id and token.
    std::pair<long long, std::string> join(const std::string& name) {
        auto res = client().Post("/v1/players", json{{"name", name}}.dump(), "application/json");
        EXPECT_TRUE(res && res->status == 201) << (res ? res->body : "no answer");
        if (!res || res->status != 201) return {0, ""};
        const json j = json::parse(res->body);
        return {j["player"].get<long long>(), j["token"].get<std::string>()};
    }
    static json submission(const std::string& recording) {
        const Claims c = claimsOf(recording);
        return {{"recording", recording}, {"score", c.score}, {"coins", c.coins}, {"data", gameDataVersion()}};
    }
    httplib::Result submit(const std::string& token, const std::string& body) {
        return client().Post("/v1/runs", {{"Authorization", "Bearer " + token}}, body, "application/json");
    }
    json get(const std::string& path, int expectStatus = 200) {
        auto res = client().Get(path.c_str());
        EXPECT_TRUE(res && res->status == expectStatus) << path << ": " << (res ? res->body : "no answer");
        return res ? json::parse(res->body, nullptr, false) : json();
    }

    lrtest::TempDir dir_;
    std::unique_ptr<RunningBoard> board_;
};

inline std::string storeParamName(const ::testing::TestParamInfo<StoreKind>& info) {
    return info.param == StoreKind::Sqlite ? "Sqlite" : "Postgres";
}

}  // namespace boardtest
