#pragma once
// The score server started in a test on an ephemeral loopback port, over
// the store of the test's parameter, and the client calls the tests make.
#include <httplib.h>

#include <memory>
#include <string>
#include <nlohmann/json.hpp>
#include <thread>

#include "server/board_server.h"
#include "tests/board/board_test_support.h"

namespace boardtest {

using nlohmann::json;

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
    // The address the game's --social takes.
    std::string url() const { return "http://127.0.0.1:" + std::to_string(server_->port()); }
    httplib::Client client() const {
        httplib::Client c("127.0.0.1", server_->port());
        c.set_read_timeout(30, 0);
        return c;
    }

private:
    std::unique_ptr<board::BoardServer> server_;
    std::thread thread_;
};

// A test with the server over a store in a fresh database: BoardTest over
// the store of the test's parameter, SqliteBoardTest over SQLite alone for
// what no store takes part in. Where the store is not there, SetUp skips.
template <class Base>
class BoardFixture : public Base {
protected:
    virtual StoreKind store() const = 0;
    void SetUp() override {
        if (store() != StoreKind::Postgres) return;
        std::string skip;
        url_ = freshPostgres(skip);
        if (url_.empty()) GTEST_SKIP() << skip;
    }
    // Starts the server: ASSERT_TRUE(start(o)).
    [[nodiscard]] bool start(board::ServerOptions o = {}) {
        o.db = store() == StoreKind::Sqlite ? dir_.file("board.db") : url_;
        std::string error;
        board_ = std::make_unique<RunningBoard>(o, error);
        EXPECT_TRUE(*board_) << error;
        return static_cast<bool>(*board_);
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
    std::string url_;
    std::unique_ptr<RunningBoard> board_;
};

class BoardTest : public BoardFixture<::testing::TestWithParam<StoreKind>> {
protected:
    StoreKind store() const override { return GetParam(); }
};

class SqliteBoardTest : public BoardFixture<::testing::Test> {
protected:
    StoreKind store() const override { return StoreKind::Sqlite; }
};

}  // namespace boardtest
