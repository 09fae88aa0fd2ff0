#pragma once
// The autopilot playing headless for a number of frames, with its
// statistics at the end; as a soak, it also samples the resident memory of
// the process every so many frames and says whether it kept growing after
// the first simulated minute.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/playtest/autopilot.h"

namespace app::playtest {

struct BotRunOptions {
    long long frames = 18000;
    int mission = 0;  // 1..40: stop as soon as this mission is won
    std::ostream* log = nullptr;  // with a mission: a line when its goal is met, as it happens
    bool soak = false;
    long long sampleEvery = 3600;     // one simulated minute
    double toleranceBytes = 1 << 20;  // growth allowed after the first minute (or 2%, the larger)
    double toleranceShare = 0.02;
};

struct MemorySample {
    long long frame = 0;
    long long resident = 0;  // bytes
};

// Bytes of the process in memory now (/proc/self/statm); 0 where unknown.
long long residentBytes();

struct SoakVerdict {
    bool steady = true;
    long long growth = 0;  // bytes above the sample at the first minute, at the highest
    long long allowed = 0;
};
SoakVerdict judgeSoak(const std::vector<MemorySample>& samples, const BotRunOptions& o);

// Under AddressSanitizer freed memory is held back for a while, so resident
// memory grows whatever the game does: it is sampled but not judged.
bool memoryJudged();

struct BotRun {
    long long frames = 0;  // frames that ran
    long long wonAt = -1;  // the frame the mission's success panel showed; -1: not won
    bool failed = false;   // the game stopped
    std::string failure;
    std::vector<MemorySample> samples;  // with o.soak
    SoakVerdict verdict;
};
// Whether the run scene shows the mission success panel.
bool missionWon(const eng::Runtime& rt);
// Whether the run's camera celebrates a met mission goal.
bool missionGoalMet(eng::Runtime& rt);

// Steps the runtime (which has the autopilot among its observers).
BotRun playBot(eng::Runtime& rt, const BotRunOptions& o);

// Steps the runtime, which has the autopilot among its observers, and
// writes the bot's statistics; returns the exit code (1 when the game
// stopped or a soak's memory kept growing).
int runBotHeadless(eng::Runtime& rt, const Autopilot& bot, const BotRunOptions& o, std::ostream& out, std::ostream& err);

}  // namespace app::playtest
