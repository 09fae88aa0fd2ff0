#pragma once
// Proves, block by block, that a rider can get through: the real run scene
// (the course, the rider, their components and clips) with one block laid
// ahead of the rider alone, and keys pressed as a player would. The world
// cannot be copied, so the search plays the block again from the start for
// every way it tries (the same seed gives the same ride): a choice of key
// (none, left, right, jump, duck) every few frames, depth first, a way
// dropped at its crash, and a rider state met before at the same decision
// and found hopeless not tried again. The autopilot's look ahead can pick
// the key to try first; the scene decides what happens. A shield picked up
// on the way is ended at once, so it cannot carry the rider through.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/playtest/crash_report.h"
#include "app/playtest/rider_model.h"
#include "app/playtest/route_planner.h"

namespace eng {
class MemoryStore;
class Runtime;
}  // namespace eng

namespace app {
class Session;
}

namespace app::playtest {

struct BlockCase {
    std::string name;                    // "b17", "b45 as a rocket start", "tut0+tut1"
    std::vector<std::string> templates;  // laid end to end: "blocks/b17"
    int highType = 0;                    // 1: its rocket start gate on, 2: its rocket end gate on
    bool tunnel = false;                 // laid on a tunnel with its columns (tunnel exit blocks)
    std::string file;                    // the grid's file and line, for reports
    int line = 0;
    bool tutorial = false;               // laid as the course lays the tutorial blocks (their objects offset)
};

// Every template once (high blocks twice: as a rocket ride's start and its
// end) and the two tutorial blocks as one road; empty with `error` set when
// the block files cannot be read.
std::vector<BlockCase> allBlockCases(const std::string& dataDir, std::string& error);

struct BlockCheckSettings {
    int step = 8;                 // frames between decisions
    long long maxTrials = 3000;   // plays of the block before the search gives up
    std::uint64_t seed = 1;
    bool guided = true;           // try the autopilot's key first; else none, left, right, jump, duck
};

struct BlockCheckResult {
    std::string block;
    bool passable = false;
    bool gaveUp = false;             // the search ran out of trials
    long long trials = 0;            // plays of the block
    long long frames = 0;            // frames simulated, all plays
    std::vector<Action> way;         // the keys that got through, one per decision
    int furthestRow = -1;            // the furthest row any play reached
    std::string lastCrash;           // what stopped the furthest play
    std::string text() const;        // one line for a report
};

class BlockCheck {
public:
    explicit BlockCheck(const std::string& dataDir, BlockCheckSettings settings = {});
    ~BlockCheck();

    bool ready() const { return session_ != nullptr; }
    // The session the blocks are played in (a test may add a template of its own).
    eng::Runtime& runtime();
    const std::string& error() const { return error_; }

    BlockCheckResult check(const BlockCase& c);

    // Lays the block and plays it with the given keys; true when the rider
    // gets through. For a test to see a way found by check() work again.
    bool replayWay(const BlockCase& c, const std::vector<Action>& way);

private:
    struct Play;
    bool start(const BlockCase& c);
    bool runFrames(int n);  // false at a crash
    bool press(Action a);   // false when the key would do nothing
    bool search(const BlockCase& c, std::vector<Action>& prefix);
    bool replay(const BlockCase& c, const std::vector<Action>& prefix);
    float riderX();
    void noteFurthest();

    BlockCheckSettings settings_;
    std::unique_ptr<eng::MemoryStore> store_;
    std::unique_ptr<Session> session_;
    std::string error_;

    // The block being checked.
    float blockX_ = 0;
    float goalX_ = 0;
    long long frame_ = 0;
    BlockCheckResult result_;
    float furthest_ = 0;
    std::unordered_set<std::uint64_t> dead_;
    CrashExplainer explainer_;
    std::unique_ptr<RoutePlanner> planner_;  // when guided
};

}  // namespace app::playtest
