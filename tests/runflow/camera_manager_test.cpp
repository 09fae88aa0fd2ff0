// The run's camera and state controller: the camera states for each camera
// code, the codes that slow the rider and speed it up again, what a crash
// report does to the run, the booster bars, the sound codes and the timed
// checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

#include "game/rider/speed_manager.h"
#include "game/rider/touch_controller.h"
#include "game/runflow/game_camera_manager.h"
#include "tests/runflow/runflow_fixture.h"

namespace runflowtest {
namespace {

// Drives the camera controller by messages and checks what it leaves in the camera, rider, store,
// bars and sound history. Tests call startRun first, send codes or requests, step frames where a
// result takes time, then compare. The state they share is the manager's scid: 0 while riding, 1
// while halted by a crash or a pause, 2 once the run has been finished. Whether a request takes
// effect depends on that value, so the order of messages within a test matters. Delays are counted
// at 60 frames a second and checked from both sides of the deadline.
class CameraFixture : public RunFlowFixture {
protected:
    void code(int c) { eng::send(camera(), eng::Name("SetCmState"), c); }
    game::SpeedManager& speed() { return *rider()->get<game::SpeedManager>(); }
    int gameState() { return rider()->get<game::TouchController>()->gameState; }
};

struct StateCase {
    int code;
    const char* state;
};

// Googletest prints a parameter through this operator in listings and failures; without it a
// struct shows up as raw bytes.
std::ostream& operator<<(std::ostream& os, const StateCase& c) { return os << "code " << c.code; }

class CameraStates : public CameraFixture, public ::testing::WithParamInterface<StateCase> {};

TEST_P(CameraStates, PlaysTheStateOfTheCode) {
    startRun();
    code(GetParam().code);
    EXPECT_EQ(stateOf(camera()), GetParam().state);
}

// Codes 0, 9 and -3 have no state of their own, so the camera must stay in "follow", the state a
// run starts in.
INSTANTIATE_TEST_SUITE_P(Codes, CameraStates,
                         ::testing::Values(StateCase{1, "left"}, StateCase{2, "mright"}, StateCase{3, "right"},
                                           StateCase{4, "mleft"}, StateCase{5, "bonco"}, StateCase{6, "boget"},
                                           StateCase{7, "missuc"}, StateCase{8, "jumpi"}, StateCase{40, "hml"},
                                           StateCase{41, "hlm"}, StateCase{42, "hmr"}, StateCase{43, "hrm"},
                                           StateCase{0, "follow"}, StateCase{9, "follow"},
                                           StateCase{-3, "follow"}));

class CameraTest : public CameraFixture {};

// Moves cut short: the camera ends where the last move says, at rest height,
// distance and tilt, and in the lane, whatever it cut.
struct CutCase {
    const char* what;
    // For example {{8, 12}, {3, 0}} sends code 8, rides 12 frames, then sends code 3, which cuts
    // the first move. The last pair has 0 frames because the test adds its own wait.
    std::vector<std::pair<int, int>> codes;  // camera code, then frames before the next
    float laneZ;
};

std::ostream& operator<<(std::ostream& os, const CutCase& c) { return os << c.what; }

class CameraCuts : public CameraFixture, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CameraCuts, EndsAtRestInItsLane) {
    startRun();
    // Height, distance and tilt are compared with this run's own start, read before a code is
    // sent. The lane alone is checked against a fixed number.
    const eng::Vec3 rest = camera()->localPosition();
    const float tilt = camera()->localEuler().z;
    for (const auto& [c, frames] : GetParam().codes) {
        code(c);
        step(frames);
    }
    // Sixty frames let the last move play out, so the checks see where the camera settles and not
    // a point on the way.
    step(60);
    const eng::Vec3 p = camera()->localPosition();
    EXPECT_FLOAT_EQ(p.z, GetParam().laneZ);
    EXPECT_FLOAT_EQ(p.x, rest.x);
    EXPECT_FLOAT_EQ(p.y, rest.y);
    EXPECT_FLOAT_EQ(camera()->localEuler().z, tilt);
}

// The third and fourth rows end on codes that name no lane: {3, 6}, {5, 40}, {6, 0} must still
// arrive at 30, the target of the cut code 3. The last row shows the opposite, where code 4
// replaces the target of code 3 and the camera returns to 0.
INSTANTIATE_TEST_SUITE_P(
    Cuts, CameraCuts,
    ::testing::Values(CutCase{"a lane key during a jump's nod", {{8, 12}, {3, 0}}, 30},
                      CutCase{"a lane key while coming down from a high jump", {{5, 40}, {6, 10}, {1, 0}}, -30},
                      CutCase{"a high jump in the middle of a lane change", {{3, 6}, {5, 40}, {6, 0}}, 30},
                      CutCase{"a jump in the middle of a lane change", {{1, 5}, {8, 0}}, -30},
                      CutCase{"back to the middle before the move ended", {{3, 5}, {4, 0}}, 0}));

// Codes -1 and -2 move the camera's own side offset one step at a time.
TEST_F(CameraTest, SideOffsetStepsBetweenLeftMiddleAndRight) {
    startRun();
    struct Step {
        int code;
        const char* state;
        int roid;
    };
    // The rows run in one ride and each starts from the roid the row before left, so their order
    // counts: 0 goes to -1, stays, then 0, 1, stays at 1, and back to 0. The state depends on the
    // side it comes from: the middle is "golmid" from the left and "gormid" from the right.
    const Step steps[] = {
        {-1, "goleft", -1}, {-1, "follow", -1},  // already on the left: nothing
        {-2, "golmid", 0},  {-2, "gor", 1},       {-2, "follow", 1},
        {-1, "gormid", 0},
    };
    for (const Step& s : steps) {
        // Going back to "follow" before each code makes a refused step visible; otherwise the
        // state of the previous row would still be playing.
        camera()->get<eng::Animator>()->play("follow");
        code(s.code);
        EXPECT_EQ(stateOf(camera()), s.state) << "code " << s.code;
        EXPECT_EQ(manager().roid, s.roid) << "code " << s.code;
    }
}

// Code 6 undoes code 5 within the same run: speed goes to 4 and back to 11, and gameState to -1
// and back to 0.
TEST_F(CameraTest, TheRampCodesSlowTheRiderAndBringItBack) {
    startRun();
    code(5);
    EXPECT_EQ(speed().spd, 4);
    EXPECT_EQ(gameState(), -1);
    code(6);
    EXPECT_EQ(speed().spd, 11);
    EXPECT_EQ(gameState(), 0);
}

TEST_F(CameraTest, MissionSuccessSlowsTheRider) {
    startRun();
    code(7);
    EXPECT_EQ(speed().spd, 4);
    EXPECT_EQ(gameState(), -1);
    // Speed and input change as with code 5, but scid stays 0, whereas a crash sets it to 1.
    EXPECT_EQ(manager().scid, 0) << "a mission success does not halt the run";
}

TEST_F(CameraTest, ACrashHaltsTheRunOnce) {
    startRun();
    // The three numbers of the report are kept in infos in the order they were sent.
    eng::send(camera(), eng::Name("GameFailed"), std::vector<int>{120, 4, 1});
    EXPECT_EQ(manager().scid, 1);
    EXPECT_EQ(manager().infos, (std::vector<int>{120, 4, 1}));
    EXPECT_EQ(gameState(), -1);
    // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
    // played.
    ASSERT_FALSE(audio.history().empty());
    EXPECT_EQ(audio.history().back(), "fx/crash");
    // The rider gets 25 frames to come to a stop. Only then is its position taken and compared
    // with the one ten frames later.
    step(25);
    const float stopped = riderX();
    step(10);
    EXPECT_FLOAT_EQ(riderX(), stopped) << "the ride has ended";

    // A second report of the same halt stops input again and nothing else.
    const std::size_t sounds = audio.history().size();
    // Input is switched on again first, so the -1 found below comes from the second report and is
    // not left over from the first.
    eng::send(rider(), eng::Name("AbleTouch"));
    // These numbers differ from the first report in every place, so overwriting infos would be
    // noticed.
    eng::send(camera(), eng::Name("GameFailed"), std::vector<int>{999, 9, 9});
    EXPECT_EQ(manager().infos, (std::vector<int>{120, 4, 1}));
    EXPECT_EQ(gameState(), -1);
    EXPECT_EQ(audio.history().size(), sounds);
    EXPECT_TRUE(stepUntil([&] { return offerShown(); }, 10)) << "one offer for the one crash";
}

TEST_F(CameraTest, TheOfferComesHalfASecondAfterTheCrash) {
    store.setInt("kvtckt", 3);
    startRun();
    crash(90, 1);
    // The half second is 30 frames: after 29 there is no offer, and after 31 it has replaced the
    // "onfree" element.
    step(29);
    EXPECT_FALSE(offerShown());
    EXPECT_TRUE(shown(ui("onfree")));
    step(2);
    EXPECT_TRUE(offerShown());
    EXPECT_FALSE(shown(ui("onfree")));
    ASSERT_FALSE(audio.history().empty());
    EXPECT_EQ(audio.history().back(), "ui/go") << "sound code 2";
}

TEST_F(CameraTest, AfterAVideoContinueACrashGoesStraightToTheResults) {
    startRun();
    // The key has to be set after startRun, which resets it to 0.
    store.setInt("countinue", 1);
    crash(90, 1);
    step(31);
    EXPECT_FALSE(offerShown());
    EXPECT_TRUE(resultsShown());
    EXPECT_EQ(manager().scid, 2);
}

TEST_F(CameraTest, ACrashWhilePausedOnlyStopsInput) {
    startRun();
    eng::send(camera(), eng::Name("SetGamePause"));
    // A pause sets scid to 1 just as a crash does, so the report that follows finds the run
    // already halted and its numbers are dropped.
    ASSERT_EQ(manager().scid, 1);
    eng::send(rider(), eng::Name("AbleTouch"));
    eng::send(camera(), eng::Name("GameFailed"), std::vector<int>{50, 1, 0});
    EXPECT_EQ(gameState(), -1);
    EXPECT_EQ(manager().infos, (std::vector<int>{0, 0, 0}));
    // Sixty frames are twice the delay of the offer, enough to show that none is on its way.
    step(60);
    EXPECT_FALSE(offerShown());
    EXPECT_TRUE(shown(ui("pause")));
}

TEST_F(CameraTest, RequestsThatDoNotFitTheStateAreIgnored) {
    startRun();
    // With scid at 0 there is nothing to resume, continue or finish. A request let through would
    // show in scid, the camera state, the results or the stored record.
    for (const char* request : {"Goon", "TimeFailed", "EndAfterContinue", "Resumed", "AutoResumed"})
        eng::send(camera(), eng::Name(request));
    step();
    EXPECT_EQ(manager().scid, 0);
    EXPECT_EQ(stateOf(camera()), "follow");
    EXPECT_FALSE(resultsShown());
    EXPECT_EQ(store.getInt("record"), 0);
}

// ---- booster bars -----------------------------------------------------------

struct BarCase {
    std::vector<int> codes;
    // The messages the bars received, in order. The count beside it goes up for a booster that was
    // not yet running, not for a refill.
    std::vector<std::string> told;
    int bocnt;
};

std::ostream& operator<<(std::ostream& os, const BarCase& c) {
    os << "codes";
    for (int code : c.codes) os << " " << code;
    return os;
}

class BoosterBars : public CameraFixture, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BoosterBars, StartOrRefill) {
    startRun();
    // The spy joins the bars object after the start, so its log holds only what the codes below
    // cause.
    BarsSpy& bars = *ui("bares")->add<BarsSpy>();
    for (int c : GetParam().codes) eng::send(camera(), eng::Name("DrawBar"), c);
    EXPECT_EQ(bars.log, GetParam().told);
    EXPECT_EQ(manager().bocnt, GetParam().bocnt);
}

// In {5, 2, 5} the first 5 and the 2 each start a bar, which makes two; the second 5 finds its bar
// running and only refills it. Codes 0, 6 and -1 lie outside 1 to 5 and do nothing.
INSTANTIATE_TEST_SUITE_P(
    Codes, BoosterBars,
    ::testing::Values(BarCase{{1}, {"ShowMagnet"}, 1},
                      BarCase{{1, 1}, {"ShowMagnet", "EnergyFilled 1"}, 1},  // picked again: the bar refills
                      BarCase{{2, 3, 4, 5}, {"ShowShield", "ShowClock", "ShowGouble", "ShowSouble"}, 4},
                      BarCase{{5, 2, 5}, {"ShowSouble", "ShowShield", "EnergyFilled 5"}, 2},
                      BarCase{{0, 6, -1}, {}, 0}));

TEST_F(CameraTest, ABarEndsItsBoosterAndTheCountNeverGoesBelowZero) {
    startRun();
    eng::send(camera(), eng::Name("DrawBar"), 1);
    eng::send(camera(), eng::Name("DrawBar"), 2);
    ASSERT_EQ(values().isMagnet, 1);
    eng::send(camera(), eng::Name("FiniBar"), 1);
    EXPECT_EQ(values().isMagnet, 0);
    EXPECT_EQ(manager().isshi, 1);
    EXPECT_EQ(manager().bocnt, 1);
    ASSERT_FALSE(audio.history().empty());
    EXPECT_EQ(audio.history().back(), "ui/fail") << "the booster-ended sting";
    // The first of the three messages takes the count from 1 to 0. The other two arrive with no
    // bar left and must not push it to -1.
    for (int i = 0; i < 3; ++i) eng::send(camera(), eng::Name("FiniBar"), 2);
    EXPECT_EQ(manager().bocnt, 0);
    EXPECT_EQ(manager().isshi, 0);
}

TEST_F(CameraTest, ACrashOrAPauseClosesTheRunningBars) {
    startRun();
    BarsSpy& bars = *ui("bares")->add<BarsSpy>();
    eng::send(camera(), eng::Name("SetGamePause"));  // no bar running: nothing to close
    EXPECT_TRUE(bars.log.empty());
    // The run has to be resumed before the crash, because a crash report during a pause only stops
    // input.
    eng::send(camera(), eng::Name("Resumed"));
    eng::send(camera(), eng::Name("DrawBar"), 4);
    // Emptying the log removes the bar's own start message, so the final comparison sees just the
    // closing, and sees it once.
    bars.log.clear();
    crash(100, 2);
    step(31);
    EXPECT_EQ(bars.log, (std::vector<std::string>{"ClearBars"}));
    EXPECT_EQ(manager().bocnt, 1) << "the count and the flags stay";
    EXPECT_EQ(manager().isgx2, 1);
}

// ---- sounds and timed checks ------------------------------------------------

struct SoundCase {
    int code;
    std::vector<std::string> heard;
};

std::ostream& operator<<(std::ostream& os, const SoundCase& c) { return os << "code " << c.code; }

class SoundCodes : public CameraFixture, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundCodes, PlayTheirSound) {
    startRun();
    // Sounds played before the code are skipped by remembering the length of the history, and only
    // what follows is compared.
    const std::size_t before = audio.history().size();
    eng::send(camera(), eng::Name("PlaySos"), GetParam().code);
    const std::vector<std::string> heard(audio.history().begin() + static_cast<long>(before), audio.history().end());
    EXPECT_EQ(heard, GetParam().heard);
}

// Code 3 plays two sounds and their order is part of the check. Codes 5 and 0 must add nothing to
// the history.
INSTANTIATE_TEST_SUITE_P(Codes, SoundCodes,
                         ::testing::Values(SoundCase{1, {"ui/tick"}}, SoundCase{2, {"ui/go"}},
                                           SoundCase{3, {"ui/tick", "ui/go"}}, SoundCase{4, {"ui/countdown"}},
                                           SoundCase{6, {"coso/co7"}}, SoundCase{5, {}}, SoundCase{0, {}}));

TEST_F(CameraTest, TheMagicStingComesHalfASecondLater) {
    startRun();
    // The whole history is counted, so the final 1 also rules out a sting played twice.
    const auto stings = [&] { return std::count(audio.history().begin(), audio.history().end(), "ui/success"); };
    eng::send(camera(), eng::Name("PlayMagic"));
    step(29);
    EXPECT_EQ(stings(), 0);
    step(2);
    EXPECT_EQ(stings(), 1);
}

TEST_F(CameraTest, AnInterstitialThatNeverShowedLeadsToTheResultsAfterTwoSeconds) {
    startRun();
    values().interAdState = 1;
    eng::send(camera(), eng::Name("CheckInterAdShown"));
    // Two seconds are 120 frames: at 115 nothing has changed, and at 125 the flag is cleared and
    // the results are up.
    step(115);
    EXPECT_EQ(values().interAdState, 1);
    EXPECT_FALSE(resultsShown());
    step(10);
    EXPECT_EQ(values().interAdState, 0);
    EXPECT_TRUE(resultsShown());
    EXPECT_EQ(manager().scid, 0) << "the results only: nothing stored, the state kept";
    EXPECT_EQ(store.getInt("gold"), 0);
}

TEST_F(CameraTest, ARunStartsWithNoContinueUsed) {
    // A value left from an earlier run is set before the start, so the 0 below can only come from
    // the start itself.
    store.setInt("countinue", 1);
    startRun();
    EXPECT_EQ(store.getInt("countinue"), 0);
    EXPECT_EQ(values().isMagnet, 0);
    EXPECT_EQ(manager().gopizza, 0);
    EXPECT_EQ(manager().scid, 0);
}

}  // namespace
}  // namespace runflowtest
