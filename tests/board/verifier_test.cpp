// The verifier's time limit: a replay that runs out of time is refused
// with that reason, not ranked on what it reached.
#include "server/verifier.h"
#include "tests/board/board_test_support.h"

namespace boardtest {
namespace {

TEST(BoardVerifier, AReplayThatRunsOutOfTimeIsRefused) {
    const std::string run = botRecording(4, 300);
    const Claims c = claimsOf(run);
    const board::Submission s{run, c.score, c.coins, gameDataVersion()};
    board::VerifierLimits limits;
    EXPECT_TRUE(board::Verifier(LR_DATA_DIR, gameDataVersion(), limits).judge(s).ranked);
    limits.maxTime = std::chrono::milliseconds(0);  // spent before the first frame
    const board::Verdict v = board::Verifier(LR_DATA_DIR, gameDataVersion(), limits).judge(s);
    EXPECT_FALSE(v.ranked);
    EXPECT_NE(v.reason.find("ran out of time at frame 1"), std::string::npos) << v.reason;
}

}  // namespace
}  // namespace boardtest
