// The game with the shared leaderboard (--social http://...), against the
// real server: a run's new record is submitted in the background, replayed
// and ranked; the next launch shows the board's list on the leaderboard
// page without registering again; with the board out of reach the game
// plays on with its local list and sends the record at a later launch.
#include "tests/board/board_http_support.h"

namespace boardtest {
namespace {

// Plays a run to its results and prints what the service did.
constexpr const char* kRunToResults =
    "load 1\n"
    "until continue active == 1 within 3000\n"
    "until results active == 1 within 420\n"
    "social sync\n"
    "profile get record\n"
    "social state\n";

struct Launch {
    int exitCode = -1;
    std::string out;
};

Launch play(const lrtest::TempDir& dir, const std::string& script, const std::string& url) {
    const std::string file = dir.write("s.lrs", script);
    lrtest::ChildProcess game({LR_GAME_BINARY, "--script", file, "--social", url, "--profile", dir.file("p.db"), "--seed",
                               "3"},
                              dir.file("stderr.txt"));
    Launch l;
    for (std::string line; game.readLine(line);) l.out += line + "\n";
    l.exitCode = game.wait();
    l.out += lrtest::readFile(dir.file("stderr.txt"));
    return l;
}

long long printedRecord(const std::string& out) {
    const std::size_t at = out.find("record=");
    return at == std::string::npos ? -1 : std::atoll(out.c_str() + at + 7);
}

TEST(BoardGame, ANewRecordIsReplayedAndRankedAndTheBoardIsShown) {
    lrtest::TempDir dir;
    board::ServerOptions o;
    o.db = dir.file("board.db");
    std::string error;
    RunningBoard board(o, error);
    ASSERT_TRUE(board) << error;
    const std::string url = "http://127.0.0.1:" + std::to_string(board.server().port());

    const Launch first = play(dir, kRunToResults, url);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const long long record = printedRecord(first.out);
    ASSERT_GT(record, 0) << first.out;
    EXPECT_NE(first.out.find("social network registered=1 submitted=1 refused=0 pending=0 board=shared"), std::string::npos)
        << first.out;
    auto res = board.client().Get("/v1/top");
    ASSERT_TRUE(res);
    const json top = json::parse(res->body);
    ASSERT_EQ(top["rows"].size(), 1u) << res->body;
    EXPECT_EQ(top["rows"][0]["score"], record);
    EXPECT_NE(first.out.find("social board 1 " + std::to_string(record) + " "), std::string::npos) << first.out;

    // Someone else's run joins the board, which the local list knows nothing of.
    res = board.client().Post("/v1/players", json{{"name", "Zoë"}}.dump(), "application/json");
    ASSERT_TRUE(res && res->status == 201);
    const std::string other = botRecording(4, 300);
    const Claims c = claimsOf(other);
    res = board.client().Post("/v1/runs", {{"Authorization", "Bearer " + json::parse(res->body)["token"].get<std::string>()}},
                              json{{"recording", other}, {"score", c.score}, {"coins", c.coins}, {"data", gameDataVersion()}}.dump(),
                              "application/json");
    ASSERT_TRUE(res && res->status == 201) << (res ? res->body : "no answer");

    // The next launch is the same player; Ranks opens the page with the board's two rows.
    const Launch second = play(dir,
                               "until mainmenu active == 1 within 300\n"
                               "seconds 0.5\n"
                               "tap mainmenu/right/lb\n"
                               "frames 5\n"
                               "social sync\n"
                               "frames 2\n"
                               "expect social/board active == 1\n"
                               "expect social/board/card/rows/r1 active == 1\n"
                               "social state\n",
                               url);
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_NE(second.out.find("registered=1 submitted=0 refused=0 pending=0 board=shared"), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("social board 1 " + std::to_string(std::max(record, c.score)) + " "), std::string::npos)
        << second.out;
    EXPECT_NE(second.out.find("\"Zoë\""), std::string::npos) << second.out;
    res = board.client().Post("/v1/players", json{{"name", "Probe"}}.dump(), "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(json::parse(res->body)["player"], 3) << "the game registered more than once";
}

TEST(BoardGame, WithTheBoardOutOfReachTheGamePlaysOnAndSendsTheRecordAtALaterLaunch) {
    lrtest::TempDir dir;
    // A port nothing listens on: the connection is refused at once.
    const Launch away = play(dir, kRunToResults, "http://127.0.0.1:1");
    ASSERT_EQ(away.exitCode, 0) << away.out;
    const long long record = printedRecord(away.out);
    EXPECT_GT(record, 0) << away.out;
    EXPECT_NE(away.out.find("social network registered=0 submitted=0 refused=0 pending=1 board=local"), std::string::npos)
        << away.out;

    board::ServerOptions o;
    o.db = dir.file("board.db");
    std::string error;
    RunningBoard board(o, error);
    ASSERT_TRUE(board) << error;
    const Launch back = play(dir, "social sync\nsocial state\n", "http://127.0.0.1:" + std::to_string(board.server().port()));
    ASSERT_EQ(back.exitCode, 0) << back.out;
    EXPECT_NE(back.out.find("social network registered=1 submitted=1 refused=0 pending=0 board=shared"), std::string::npos)
        << back.out;
    auto res = board.client().Get("/v1/top");
    ASSERT_TRUE(res);
    const json top = json::parse(res->body);
    ASSERT_EQ(top["rows"].size(), 1u) << res->body;
    EXPECT_EQ(top["rows"][0]["score"], record);
}

}  // namespace
}  // namespace boardtest
