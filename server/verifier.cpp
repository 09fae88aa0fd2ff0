/*
 * Decides whether a run may be ranked, with the cheap checks before the costly one: data version,
 * readable recording, stated length, and only then the replay. The replay must agree with the
 * recording and also with the score and coins sent beside it. The verdict starts unranked and is
 * turned only at the very end, so each early return is a refusal with its reason.
 */
#include "server/verifier.h"

#include "app/playtest/recording.h"
#include "app/playtest/replayer.h"

namespace board {

namespace pt = app::playtest;

std::string claimMismatch(const Submission& s, long long score, long long coins) {
    return "claimed score " + std::to_string(s.score) + " and coins " + std::to_string(s.coins) + ", the replay scored " +
           std::to_string(score) + " with " + std::to_string(coins) + " coins";
}

Verifier::Verifier(std::string dataDir, std::string dataVersion, VerifierLimits limits)
    : dataDir_(std::move(dataDir)), dataVersion_(std::move(dataVersion)), limits_(limits) {}

Verdict Verifier::judge(const Submission& s) const {
    Verdict v;
    if (s.dataVersion != dataVersion_) {
        v.reason = "the run was played on game data " + s.dataVersion + ", this board replays data " + dataVersion_;
        return v;
    }
    pt::Recording r;
    std::string error;
    if (!pt::parseRecording(s.recording, "recording", r, error)) {
        v.reason = "the recording cannot be read: " + error;
        return v;
    }
    // The recording states this length itself, so an overlong one is refused without replaying.
    // Exactly maxFrames still passes.
    if (r.outcome.frames > limits_.maxFrames) {
        v.reason = "the recording is " + std::to_string(r.outcome.frames) + " frames long, the board replays at most " +
                   std::to_string(limits_.maxFrames);
        return v;
    }
    const auto deadline = std::chrono::steady_clock::now() + limits_.maxTime;
    const pt::ReplayResult result = pt::replay(r, dataDir_, nullptr, deadline);
    // Copied before the checks, so a run refused after its replay still carries the replay's
    // figures; earlier refusals leave zeros.
    v.score = result.outcome.point;
    v.coins = result.outcome.collect;
    v.frames = result.outcome.frames;
    if (!result.started || !result.error.empty()) {
        v.reason = "the replay stopped: " + result.error;
        return v;
    }
    if (!result.matches) {
        v.reason = "the replay (" + pt::summaryLine(result.outcome) + ") differs from the recording (" +
                   pt::summaryLine(r.outcome) + ")";
        return v;
    }
    // A recording that matches its replay at 480 points is still refused when the submission
    // claims 500.
    if (s.score != result.outcome.point || s.coins != result.outcome.collect) {
        v.reason = claimMismatch(s, result.outcome.point, result.outcome.collect);
        return v;
    }
    v.ranked = true;
    return v;
}

}  // namespace board
