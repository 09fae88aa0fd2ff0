// The score server over HTTP on a loopback port, over both stores: a true
// run recorded by the game is ranked; forged ones are refused with their
// reason; a resubmission ranks once; a full queue answers 503; malformed
// bodies answer 400; the rate limits and the slow-client timeout hold.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <future>

#include "server/worker_pool.h"
#include "tests/board/board_http_support.h"

namespace boardtest {
namespace {

// Drives the score server with real HTTP requests and checks the status, the answer and the
// ranking read back. The shared path is: the fixture starts a server, join signs a player up for a
// token, botRecording makes a genuine run, and submit posts it with the claims read out of it; the
// refusal tests then alter one part of that. BoardServerTest repeats over each store, while the
// judging and the socket timeout run over SQLite alone. The server runs on a thread of this
// process, so a test can also reach its worker pool directly.
constexpr int kSeed = 4;
// The recording's closing line repeats this length as "end 300", which the forged cases search for
// and edit.
constexpr int kFrames = 300;

// The recording with its first occurrence of `from` replaced by `to`.
std::string edited(std::string recording, const std::string& from, const std::string& to) {
    // A text that isn't there fails the test, since an unedited recording would otherwise be sent
    // as a forgery. The check is EXPECT because ASSERT can't be used in a function that returns a
    // value, so the replace needs its own guard: at npos it would throw.
    const std::size_t at = recording.find(from);
    EXPECT_NE(at, std::string::npos) << "the recording has no '" << from << "'";
    if (at != std::string::npos) recording.replace(at, from.size(), to);
    return recording;
}

using BoardServerTest = BoardTest;

TEST_P(BoardServerTest, ATrueRunIsRankedAndReadBack) {
    ASSERT_TRUE(start());
    const std::string run = botRecording(kSeed, kFrames);
    const Claims claims = claimsOf(run);
    // With a score of 0 the comparisons below would prove little, as a field left at zero would
    // match too.
    ASSERT_GT(claims.score, 0) << run;
    const auto [id, token] = join("Ann");
    auto res = submit(token, submission(run).dump());
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 201) << res->body;
    const json answer = json::parse(res->body);
    EXPECT_EQ(answer["status"], "ranked");
    EXPECT_EQ(answer["score"], claims.score);
    EXPECT_EQ(answer["best"]["place"], 1);

    const json top = get("/v1/top?n=5");
    ASSERT_EQ(top["rows"].size(), 1u);
    EXPECT_EQ(top["rows"][0]["name"], "Ann");
    EXPECT_EQ(top["rows"][0]["score"], claims.score);
    EXPECT_EQ(top["rows"][0]["coins"], claims.coins);
    EXPECT_EQ(get("/v1/players/" + std::to_string(id) + "/best")["score"], claims.score);
    EXPECT_EQ(get("/v1/around/" + std::to_string(id))["rows"][0]["player"], id);
    // Bob has signed up but sent no run: both reads answer 404 for a player without a rank, not an
    // empty list.
    const auto [other, otherToken] = join("Bob");
    get("/v1/players/" + std::to_string(other) + "/best", 404);
    get("/v1/around/" + std::to_string(other), 404);
}

// Refused runs never reach the store: judged once, over SQLite.
using BoardJudgeTest = SqliteBoardTest;

TEST_F(BoardJudgeTest, ForgedRunsAreRefusedWithTheirReason) {
    ASSERT_TRUE(start());
    const std::string run = botRecording(kSeed, kFrames);
    const Claims c = claimsOf(run);
    // The leading newline ties the match to the start of a line.
    const std::string end = "\nend " + std::to_string(kFrames);
    // Cuts out the first frame line with the newline before it but not the one after. The search
    // for its end starts one character further on, or it would find the leading newline again and
    // give an empty text.
    const std::string firstKey = run.substr(run.find("\nframe "), run.find('\n', run.find("\nframe ") + 1) - run.find("\nframe "));
    ASSERT_NE(firstKey.find(" key "), std::string::npos) << "the bot's run presses no key: " << run;
    // Swaps the last character so that the line is sure to change: a final 'A' becomes 'W',
    // anything else becomes 'A'.
    const std::string otherKey = firstKey.back() == 'A' ? firstKey.substr(0, firstKey.size() - 1) + "W"
                                                        : firstKey.substr(0, firstKey.size() - 1) + "A";
    struct Case {
        const char* what;
        json body;
        const char* reason;
    };
    // Takes each claim separately, where submission() would read them from the recording and so
    // always agree with it.
    auto body = [&](const std::string& recording, long long score, long long coins, const std::string& data) {
        return json{{"recording", recording}, {"score", score}, {"coins", coins}, {"data", data}};
    };
    const std::string data = gameDataVersion();
    // The first two cases leave the recording whole and raise only the claim. The third raises the
    // recording's own total in step, say "point 500" to "point 600" with 600 claimed, so the two
    // agree and only the replay can tell. The truncated case keeps the newline before "end" and
    // drops the line itself, so the text still stops at a whole line. The reasons are fragments
    // looked for within the answer's full sentence.
    const Case cases[] = {
        {"a raised score", body(run, c.score + 100, c.coins, data), "claimed score"},
        {"raised coins", body(run, c.score, c.coins + 1, data), "claimed score"},
        {"a raised score on the end line too",
         body(edited(run, "point " + std::to_string(c.score), "point " + std::to_string(c.score + 100)), c.score + 100,
              c.coins, data),
         "differs from the recording"},
        {"a changed input", body(edited(run, firstKey, otherKey), c.score, c.coins, data), "differs from the recording"},
        {"a shorter end frame", body(edited(run, end, "\nend " + std::to_string(kFrames - 50)), c.score, c.coins, data),
         "differs from the recording"},
        {"truncated", body(run.substr(0, run.find(end) + 1), c.score, c.coins, data), "without its 'end' line"},
        {"another format version", body(edited(run, "lanerider recording 2", "lanerider recording 3"), c.score, c.coins, data),
         "recording version 3"},
        {"other game data", body(run, c.score, c.coins, "0123456789abcdef"), "game data 0123456789abcdef"},
        {"longer than the frame limit", body(edited(run, end, "\nend 200000"), c.score, c.coins, data),
         "the board replays at most"},
    };
    // Nine forgeries and the true run go out under this one token at the default limits; a smaller
    // burst per player would turn some of the answers into 429.
    const auto [id, token] = join("Mallory");
    for (const Case& k : cases) {
        auto res = submit(token, k.body.dump());
        ASSERT_TRUE(res) << k.what;
        EXPECT_EQ(res->status, 422) << k.what << ": " << res->body;
        const json answer = json::parse(res->body, nullptr, false);
        EXPECT_EQ(answer["status"], "refused") << k.what;
        EXPECT_NE(answer.value("reason", "").find(k.reason), std::string::npos) << k.what << ": " << res->body;
    }
    // Read before the true run goes in, so one row here would mean a forgery was ranked.
    EXPECT_TRUE(get("/v1/top")["rows"].empty());
    // The true run itself is still taken after all that.
    auto res = submit(token, submission(run).dump());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 201) << res->body;
}

TEST_P(BoardServerTest, AResubmissionRanksOnce) {
    ASSERT_TRUE(start());
    const std::string run = botRecording(kSeed, kFrames);
    const auto [id, token] = join("Ann");
    auto first = submit(token, submission(run).dump());
    // Sending the same run again under the same token is no error: 200 instead of 201, marked as a
    // duplicate, so a client that missed the first answer can repeat it.
    auto again = submit(token, submission(run).dump());
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->status, 201) << first->body;
    EXPECT_EQ(again->status, 200) << again->body;
    EXPECT_EQ(json::parse(again->body)["duplicate"], true);
    // Nor does the known recording lend its rank to a raised claim.
    json raised = submission(run);
    // The recording is known by now, yet the claim must still be compared with its score before
    // the duplicate answer is given.
    raised["score"] = raised["score"].get<long long>() + 1000;
    auto forged = submit(token, raised.dump());
    ASSERT_TRUE(forged);
    EXPECT_EQ(forged->status, 422) << forged->body;
    EXPECT_NE(forged->body.find("claimed score"), std::string::npos) << forged->body;
    // Someone else's copy of it is not theirs to rank.
    const auto [thief, thiefToken] = join("Eve");
    auto copied = submit(thiefToken, submission(run).dump());
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->status, 409) << copied->body;
    const json top = get("/v1/top");
    ASSERT_EQ(top["rows"].size(), 1u);
    // The one row is Ann's: neither the raised claim nor Eve's copy added a row or took hers over.
    EXPECT_EQ(top["rows"][0]["player"], id);
}

TEST_P(BoardServerTest, AFullQueueAnswers503WithRetryAfter) {
    board::ServerOptions o;
    // With one worker and one place in the queue, two jobs are enough to fill the pool.
    o.workers = 1;
    o.queue = 1;
    ASSERT_TRUE(start(o));
    const auto [id, token] = join("Ann");
    // The one worker busy and the one place in the queue taken.
    std::promise<void> release;
    // A shared_future can be copied into the job, where a plain future could only be moved.
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> busy;
    ASSERT_TRUE(board_->server().pool().tryPost([&busy, released] {
        busy.set_value();
        released.wait();
    }));
    // Waits until the worker has taken the first job off the queue. Without this the second post
    // could find the only place still held by the first and be turned away.
    busy.get_future().wait();
    ASSERT_TRUE(board_->server().pool().tryPost([] {}));
    // The run needs a place in the same pool, so it is answered 503 at once while the worker is
    // still blocked.
    auto res = submit(token, submission(botRecording(kSeed, kFrames)).dump());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 503) << res->body;
    EXPECT_EQ(res->get_header_value("Retry-After"), "1");
    release.set_value();
    // With the queue free again the same run goes through.
    res = submit(token, submission(botRecording(kSeed, kFrames)).dump());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 201) << res->body;
}

TEST_P(BoardServerTest, MalformedRequestsAnswer400WithAReason) {
    board::ServerOptions o;
    // Small enough for the body of 5000 spaces to pass it, while the other bodies stay well below.
    o.maxBody = 4096;
    // Eleven sign-ups come from the one loopback address, eight of them malformed; the higher
    // burst keeps 429 from hiding the statuses tested here.
    o.signUpBurst = 100;
    ASSERT_TRUE(start(o));
    const auto [id, token] = join("Ann");
    const std::string data = gameDataVersion();
    struct Case {
        const char* path;
        std::string body;
        int status;
        const char* reason;
    };
    // The recording "x" is no run at all, so a 400 about another field shows that the body's shape
    // is checked before any replay, whose refusals are 422. The last name is written as raw text
    // because it escapes half of a surrogate pair, which the JSON parser rejects before any rule
    // on names applies.
    const Case cases[] = {
        {"/v1/runs", "", 400, "not JSON"},
        {"/v1/runs", "{\"recording\": ", 400, "not JSON"},
        {"/v1/runs", "[1, 2]", 400, "not a JSON object"},
        {"/v1/runs", json{{"score", 1}, {"coins", 0}, {"data", data}}.dump(), 400, "'recording' is missing"},
        {"/v1/runs", json{{"recording", "x"}, {"score", "12"}, {"coins", 0}, {"data", data}}.dump(), 400,
         "'score' must be a whole number"},
        {"/v1/runs", json{{"recording", "x"}, {"score", 1.5}, {"coins", 0}, {"data", data}}.dump(), 400,
         "'score' must be a whole number"},
        {"/v1/runs", json{{"recording", "x"}, {"score", -1}, {"coins", 0}, {"data", data}}.dump(), 400, "out of range"},
        {"/v1/runs", json{{"recording", "x"}, {"score", 1}, {"coins", 99999999999LL}, {"data", data}}.dump(), 400,
         "'coins' is out of range"},
        {"/v1/runs", json{{"recording", ""}, {"score", 1}, {"coins", 0}, {"data", data}}.dump(), 400, "empty"},
        {"/v1/runs", json{{"recording", "x"}, {"score", 1}, {"coins", 0}}.dump(), 400, "'data' is missing"},
        {"/v1/runs", std::string(5000, ' '), 413, "longer than 4096 bytes"},
        {"/v1/players", "name=Ann", 400, "not JSON"},
        {"/v1/players", json{{"name", 7}}.dump(), 400, "must be a text"},
        {"/v1/players", json{{"name", ""}}.dump(), 400, "empty"},
        {"/v1/players", json{{"name", std::string(25, 'a')}}.dump(), 400, "longer than 24"},
        {"/v1/players", json{{"name", " Ann"}}.dump(), 400, "space"},
        {"/v1/players", json{{"name", "A\tnn"}}.dump(), 400, "control character"},
        {"/v1/players", json{{"name", "<b>Ann"}}.dump(), 400, "may not hold <"},
        {"/v1/players", "{\"name\": \"A\\udc00\"}", 400, "not JSON"},
    };
    for (const Case& k : cases) {
        // Runs go out with Ann's token, sign-ups without one. The path is made a std::string so
        // that == compares text and not pointers.
        auto res = std::string(k.path) == "/v1/runs" ? submit(token, k.body)
                                                     : client().Post(k.path, k.body, "application/json");
        ASSERT_TRUE(res) << k.body.substr(0, 60);
        EXPECT_EQ(res->status, k.status) << k.body.substr(0, 60) << ": " << res->body;
        EXPECT_NE(res->body.find(k.reason), std::string::npos) << k.body.substr(0, 60) << ": " << res->body;
    }
    // Names in the game's other scripts are welcome, up to 24 characters.
    join("Zoë 東京 Ünal");
    // The longest name taken: 24 characters pass where 25 were refused above. join expects the 201
    // itself.
    join(std::string(24, 'z'));
    // The token is checked before the body.
    const std::string some = json{{"recording", "x"}, {"score", 1}, {"coins", 0}, {"data", data}}.dump();
    auto res = client().Post("/v1/runs", some, "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 401);
    res = submit(std::string(64, '0'), some);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 401);
    // 0 and 101 lie just outside the accepted counts, and the twenty-digit id is beyond a 64-bit
    // integer, so it must be refused as a number and not wrap round to some player.
    for (const char* path : {"/v1/top?n=0", "/v1/top?n=101", "/v1/top?n=ten", "/v1/around/1?span=-1",
                             "/v1/players/99999999999999999999/best"})
        get(path, 400);
}

TEST_P(BoardServerTest, RateLimitsAnswer429WithRetryAfter) {
    board::ServerOptions o;
    o.playerRuns = 1;
    // Two requests pass at once and the third is refused; the sign-ups below are set up alike,
    // with Ann and Bob using up their burst.
    o.playerBurst = 2;
    o.addressSignUps = 1;
    o.signUpBurst = 2;
    ASSERT_TRUE(start(o));
    const auto [id, token] = join("Ann");
    join("Bob");
    auto res = client().Post("/v1/players", json{{"name", "Cy"}}.dump(), "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 429) << res->body;
    const int wait = std::atoi(res->get_header_value("Retry-After").c_str());
    // atoi gives 0 for a missing or unreadable header, so the lower bound catches that as well.
    EXPECT_TRUE(wait >= 1 && wait <= 60) << res->get_header_value("Retry-After");
    // Malformed bodies count against the player's limit too, so no recording is needed: 400, 400,
    // then 429.
    const std::string bad = json{{"nothing", 1}}.dump();
    EXPECT_EQ(submit(token, bad)->status, 400);
    EXPECT_EQ(submit(token, bad)->status, 400);
    res = submit(token, bad);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 429) << res->body;
    EXPECT_FALSE(res->get_header_value("Retry-After").empty());
}

// The timeout is the HTTP layer's, whatever the store: SQLite only.
TEST(BoardServer, ASlowClientIsDroppedAtTheTimeout) {
    // Declared before the server, so it is destroyed after it and the database's folder outlives
    // its user.
    lrtest::TempDir dir;
    board::ServerOptions o;
    o.db = dir.file("board.db");
    o.ioTimeoutSeconds = 1;
    std::string error;
    RunningBoard board(o, error);
    ASSERT_TRUE(board) << error;
    // A raw socket, since an HTTP client would send the request whole.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<std::uint16_t>(board.server().port()));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    // The empty line that ends the headers never comes, so the server has to go on waiting for the
    // rest.
    const std::string partial = "POST /v1/players HTTP/1.1\r\nHost: x\r\n";  // and then nothing
    ASSERT_EQ(::send(fd, partial.data(), partial.size(), 0), static_cast<ssize_t>(partial.size()));
    // Keeps the test from hanging: if the server never closes, recv gives up after 10 seconds.
    timeval wait{10, 0};  // far longer than the server's timeout
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    // It may say why it gives up; then it hangs up.
    std::string heard;
    char buf[256];
    const auto before = std::chrono::steady_clock::now();
    // Ends on 0 when the server closes, or on -1 for an error or the receive timeout above.
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;) heard.append(buf, static_cast<std::size_t>(n));
    const auto waited = std::chrono::steady_clock::now() - before;
    ::close(fd);
    // 8 seconds lies between the server's timeout of 1 and the socket's own 10, so it tells which
    // of the two ended the wait.
    EXPECT_LT(waited, std::chrono::seconds(8)) << "the server kept the connection open";
    EXPECT_EQ(heard.find("HTTP/1.1 2"), std::string::npos) << heard;
}

// Each test runs once per store; the PostgreSQL half skips itself in SetUp when freshPostgres
// gives no address.
INSTANTIATE_TEST_SUITE_P(Stores, BoardServerTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         storeParamName);

}  // namespace
}  // namespace boardtest
