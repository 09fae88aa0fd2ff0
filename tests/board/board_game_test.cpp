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

// `url` empty: no --social, the board the profile kept (if any).
// A board keeping its runs in the test's folder.
board::ServerOptions boardIn(const lrtest::TempDir& dir) {
    board::ServerOptions o;
    o.db = dir.file("board.db");
    return o;
}

Launch play(const lrtest::TempDir& dir, const std::string& script, const std::string& url) {
    const std::string file = dir.write("s.lrs", script);
    std::vector<std::string> args = {LR_GAME_BINARY, "--script", file, "--profile", dir.file("p.db"), "--seed", "3"};
    if (!url.empty()) args.insert(args.end(), {"--social", url});
    lrtest::ChildProcess game(args, dir.file("stderr.txt"));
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

// Someone else's run on the board, which no local list knows of.
void rankAnotherPlayer(RunningBoard& board) {
    auto res = board.client().Post("/v1/players", json{{"name", "Zoë"}}.dump(), "application/json");
    ASSERT_TRUE(res && res->status == 201);
    const std::string other = botRecording(4, 300);
    const Claims c = claimsOf(other);
    res = board.client().Post("/v1/runs", {{"Authorization", "Bearer " + json::parse(res->body)["token"].get<std::string>()}},
                              json{{"recording", other}, {"score", c.score}, {"coins", c.coins}, {"data", gameDataVersion()}}.dump(),
                              "application/json");
    ASSERT_TRUE(res && res->status == 201) << (res ? res->body : "no answer");
}

TEST(BoardGame, ANewRecordIsReplayedAndRankedAndTheBoardIsShown) {
    lrtest::TempDir dir;
    std::string error;
    RunningBoard board(boardIn(dir), error);
    ASSERT_TRUE(board) << error;
    const std::string url = board.url();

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
    rankAnotherPlayer(board);
    const Claims c = claimsOf(botRecording(4, 300));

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

    std::string error;
    RunningBoard board(boardIn(dir), error);
    ASSERT_TRUE(board) << error;
    const Launch back = play(dir, "social sync\nsocial state\n", board.url());
    ASSERT_EQ(back.exitCode, 0) << back.out;
    EXPECT_NE(back.out.find("social network registered=1 submitted=1 refused=0 pending=0 board=shared"), std::string::npos)
        << back.out;
    auto res = board.client().Get("/v1/top");
    ASSERT_TRUE(res);
    const json top = json::parse(res->body);
    ASSERT_EQ(top["rows"].size(), 1u) << res->body;
    EXPECT_EQ(top["rows"][0]["score"], record);
}

// The options page's switch: off, the leaderboard page reads the local list
// (empty here) and a launch without --social stays off; on again, Ranks
// registers the player and the page reads the board's list (Zoë's run), and
// a later launch keeps it on.
TEST(BoardGame, TheOptionsSwitchChoosesTheBoardThePageReadsAndIsKept) {
    lrtest::TempDir dir;
    std::string error;
    RunningBoard board(boardIn(dir), error);
    ASSERT_TRUE(board) << error;
    rankAnotherPlayer(board);
    const std::string url = board.url();
    const std::string openOptions =
        "until mainmenu active == 1 within 300\n"
        "seconds 0.5\n"
        "tap mainmenu/downer/ops\n"
        "frames 30\n"
        "expect options/card/opps/bgon/board active == 1\n";
    const std::string tapSwitch = "tap options/card/opps/bgon/board/sw\nframes 2\n";
    const std::string zoe = "\"Zoë\"";

    const Launch on = play(dir, "social sync\n" + openOptions + "social state\n" + tapSwitch + "social state\n", url);
    ASSERT_EQ(on.exitCode, 0) << on.out;
    const std::size_t off = on.out.find("social network", on.out.find("social network") + 1);
    EXPECT_NE(on.out.find("registered=0 submitted=0 refused=0 pending=0 board=shared"), std::string::npos) << on.out;
    EXPECT_NE(on.out.find(zoe), std::string::npos) << on.out;
    EXPECT_EQ(off, std::string::npos) << "after the switch, still the network provider:\n" << on.out;
    EXPECT_EQ(on.out.find(zoe, on.out.rfind("social signedin")), std::string::npos) << "switched off, the page reads the board\n"
                                                                                   << on.out;

    const Launch stillOff = play(dir, openOptions + "social state\n" + tapSwitch +
                                          "social sync\n"
                                          "tap options/card/owex\n"
                                          "frames 30\n"
                                          "tap mainmenu/right/lb\n"
                                          "frames 5\n"
                                          "social sync\n"
                                          "frames 2\n"
                                          "expect social/board/card/rows/r0 active == 1\n"
                                          "social state\n",
                                 "");
    ASSERT_EQ(stillOff.exitCode, 0) << stillOff.out;
    const std::size_t firstState = stillOff.out.find("social signedin");
    const std::size_t secondState = stillOff.out.find("social signedin", firstState + 1);
    ASSERT_NE(secondState, std::string::npos) << stillOff.out;
    EXPECT_EQ(stillOff.out.substr(firstState, secondState - firstState).find("social network"), std::string::npos)
        << "the switch was not kept off:\n" << stillOff.out;
    EXPECT_NE(stillOff.out.find("social network registered=1 submitted=0 refused=0 pending=0 board=shared", secondState),
              std::string::npos)
        << stillOff.out;
    EXPECT_NE(stillOff.out.find(zoe, secondState), std::string::npos) << stillOff.out;

    const Launch kept = play(dir, "social sync\nsocial state\n", "");
    ASSERT_EQ(kept.exitCode, 0) << kept.out;
    EXPECT_NE(kept.out.find("registered=1 submitted=0 refused=0 pending=0 board=shared"), std::string::npos) << kept.out;
    // One registration in all: the next player is the third.
    auto res = board.client().Post("/v1/players", json{{"name", "Probe"}}.dump(), "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(json::parse(res->body)["player"], 3) << "the game registered more than once";
}

}  // namespace
}  // namespace boardtest
