// The run's camera and state controller: the camera states for each camera
// code, the codes that slow the rider and speed it up again, and what a crash
// report does to the run.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/rider/speed_manager.h"
#include "game/rider/touch_controller.h"
#include "game/runflow/game_camera_manager.h"
#include "tests/rider/run_fixture.h"

namespace runflowtest {
namespace {

using ridertest::MessageSpy;

class CameraFixture : public ridertest::RunFixture {
protected:
    game::GameCameraManager& manager() { return *camera()->get<game::GameCameraManager>(); }
    void code(int c) { eng::send(camera(), eng::Name("SetCmState"), c); }
    game::SpeedManager& speed() { return *rider()->get<game::SpeedManager>(); }
    int gameState() { return rider()->get<game::TouchController>()->gameState; }
};

struct StateCase {
    int code;
    const char* state;
};

std::ostream& operator<<(std::ostream& os, const StateCase& c) { return os << "code " << c.code; }

class CameraStates : public CameraFixture, public ::testing::WithParamInterface<StateCase> {};

TEST_P(CameraStates, PlaysTheStateOfTheCode) {
    startRun();
    code(GetParam().code);
    EXPECT_EQ(stateOf(camera()), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(Codes, CameraStates,
                         ::testing::Values(StateCase{1, "left"}, StateCase{2, "mright"}, StateCase{3, "right"},
                                           StateCase{4, "mleft"}, StateCase{5, "bonco"}, StateCase{6, "boget"},
                                           StateCase{7, "missuc"}, StateCase{8, "jumpi"}, StateCase{40, "hml"},
                                           StateCase{41, "hlm"}, StateCase{42, "hmr"}, StateCase{43, "hrm"},
                                           StateCase{0, "follow"}, StateCase{9, "follow"},
                                           StateCase{-3, "follow"}));

class CameraTest : public CameraFixture {};

// Codes -1 and -2 move the camera's own side offset one step at a time.
TEST_F(CameraTest, SideOffsetStepsBetweenLeftMiddleAndRight) {
    startRun();
    struct Step {
        int code;
        const char* state;
        int roid;
    };
    const Step steps[] = {
        {-1, "goleft", -1}, {-1, "follow", -1},  // already on the left: nothing
        {-2, "golmid", 0},  {-2, "gor", 1},       {-2, "follow", 1},
        {-1, "gormid", 0},
    };
    for (const Step& s : steps) {
        camera()->get<eng::Animator>()->play("follow");
        code(s.code);
        EXPECT_EQ(stateOf(camera()), s.state) << "code " << s.code;
        EXPECT_EQ(manager().roid, s.roid) << "code " << s.code;
    }
}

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
    EXPECT_EQ(manager().scid, 0) << "a mission success does not halt the run";
}

TEST_F(CameraTest, ACrashHaltsTheRunOnce) {
    startRun();
    eng::send(camera(), eng::Name("GameFailed"), std::vector<int>{120, 4, 1});
    EXPECT_EQ(manager().scid, 1);
    EXPECT_EQ(manager().infos, (std::vector<int>{120, 4, 1}));
    EXPECT_EQ(gameState(), -1);
    ASSERT_FALSE(audio.history().empty());
    EXPECT_EQ(audio.history().back(), "fx/crash");
    const std::size_t sounds = audio.history().size();
    step(25);
    const float stopped = riderX();
    step(10);
    EXPECT_FLOAT_EQ(riderX(), stopped) << "the ride has ended";

    // A second report of the same halt stops input again and nothing else.
    eng::send(rider(), eng::Name("AbleTouch"));
    eng::send(camera(), eng::Name("GameFailed"), std::vector<int>{999, 9, 9});
    EXPECT_EQ(manager().infos, (std::vector<int>{120, 4, 1}));
    EXPECT_EQ(gameState(), -1);
    EXPECT_EQ(audio.history().size(), sounds);
}

TEST_F(CameraTest, ARunStartsWithNoContinueUsed) {
    store.setInt("countinue", 1);
    startRun();
    EXPECT_EQ(store.getInt("countinue"), 0);
    EXPECT_EQ(values().isMagnet, 0);
    EXPECT_EQ(manager().gopizza, 0);
    EXPECT_EQ(manager().scid, 0);
}

}  // namespace
}  // namespace runflowtest
