#pragma once
// Judges a submitted run by playing its recording again with the game's
// own code, headless: the run is ranked only when the replay's score, coins
// and length equal what the recording and the submission claim.
#include <chrono>
#include <string>

#include "server/submission.h"

namespace board {

struct VerifierLimits {
    long long maxFrames = 108000;                 // half an hour of play
    std::chrono::milliseconds maxTime{10000};     // of replaying, per run
};

struct Verdict {
    bool ranked = false;
    std::string reason;  // why not
    long long score = 0, coins = 0, frames = 0;
};

// The reason for refusing a claim that is not what the replay found.
std::string claimMismatch(const Submission& s, long long score, long long coins);

class Verifier {
public:
    // `dataVersion`: the server's own (app::playtest::dataVersion of dataDir).
    Verifier(std::string dataDir, std::string dataVersion, VerifierLimits limits);

    Verdict judge(const Submission& s) const;
    const std::string& dataVersion() const { return dataVersion_; }

private:
    std::string dataDir_;
    std::string dataVersion_;
    VerifierLimits limits_;
};

}  // namespace board
