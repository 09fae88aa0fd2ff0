// The scooter object's lane state machine: every strip code from every lane,
// the high-jump guard and the refusal to move right on a rocket; the end of
// a high jump; the throw-back after a side hit during a lane change; and
// moves that cut each other short, which still end on the road in the lane
// the scooter is counted in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "game/rider/scooter_controller.h"
#include "tests/rider/run_fixture.h"

namespace ridertest {
namespace {

struct LaneCase {
    int code;
    int from;         // strip before
    int ishigh;
    int vState;
    const char* scooterState;  // "ride": nothing played
    const char* holderState;   // state of vhr
    int strip;        // strip after
    int highAfter;
    std::vector<int> characterCodes;
    std::vector<int> cameraCodes;
};

std::ostream& operator<<(std::ostream& os, const LaneCase& c) {
    return os << "code " << c.code << " from " << c.from << " high " << c.ishigh << " vState " << c.vState;
}

class LaneTable : public RunFixture, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(LaneTable, PlaysMovesAndTellsModelAndCamera) {
    const LaneCase& c = GetParam();
    startRun();
    auto* sc = scooter()->get<game::ScooterController>();
    ASSERT_NE(sc, nullptr);
    sc->strip = c.from;
    sc->ishigh = c.ishigh;
    values().vState = c.vState;
    MessageSpy& modelSpy = spyOn(model());
    MessageSpy& cameraSpy = spyOn(camera());

    eng::send(scooter(), eng::Name("SetStrip"), c.code);

    EXPECT_EQ(stateOf(scooter()), c.scooterState);
    EXPECT_EQ(stateOf(at("h/v/s/chr/vhr")), c.holderState);
    EXPECT_EQ(sc->strip, c.strip);
    EXPECT_EQ(sc->ishigh, c.highAfter);
    EXPECT_EQ(modelSpy.of("SetChAnim"), c.characterCodes);
    EXPECT_EQ(cameraSpy.of("SetCmState"), c.cameraCodes);
}

INSTANTIATE_TEST_SUITE_P(
    StripCodes, LaneTable,
    ::testing::Values(
        // Left and right, with the edges of the road and the high-jump guard.
        LaneCase{-1, 1, 0, 0, "mleft", "ride", 0, 0, {-1}, {4}},
        LaneCase{-1, 0, 0, 0, "left", "ride", -1, 0, {-1}, {1}},
        LaneCase{-1, -1, 0, 0, "ride", "ride", -1, 0, {}, {}},
        LaneCase{-1, 0, 1, 0, "ride", "ride", 0, 1, {}, {}},
        LaneCase{1, -1, 0, 0, "mright", "ride", 0, 0, {1}, {2}},
        LaneCase{1, 0, 0, 0, "right", "ride", 1, 0, {1}, {3}},
        LaneCase{1, 1, 0, 0, "ride", "ride", 1, 0, {}, {}},
        LaneCase{1, -1, 1, 0, "ride", "ride", -1, 1, {}, {}},
        // On a rocket the middle lane is the rightmost one; left still works.
        LaneCase{1, 0, 0, 4, "ride", "ride", 0, 0, {}, {}},
        LaneCase{1, -1, 0, 4, "mright", "ride", 0, 0, {1}, {2}},
        LaneCase{-1, 0, 0, 4, "left", "ride", -1, 0, {-1}, {1}},
        // Beside a "side" object: no character lean and no high guard.
        LaneCase{61, 1, 0, 0, "mleft", "ride", 0, 0, {}, {4}},
        LaneCase{61, 0, 1, 0, "left", "ride", -1, 1, {}, {1}},
        LaneCase{61, -1, 0, 0, "ride", "ride", -1, 0, {}, {}},
        LaneCase{62, -1, 0, 0, "mright", "ride", 0, 0, {}, {2}},
        LaneCase{62, 0, 0, 0, "right", "ride", 1, 0, {}, {3}},
        LaneCase{62, 0, 0, 4, "ride", "ride", 0, 0, {}, {}},
        // On a rocket the holder leans too, except into the right lane.
        LaneCase{71, 1, 0, 4, "mleft", "left", 0, 0, {}, {4}},
        LaneCase{71, 0, 0, 4, "left", "left", -1, 0, {}, {1}},
        LaneCase{71, -1, 0, 4, "ride", "ride", -1, 0, {}, {}},
        LaneCase{72, -1, 0, 4, "mright", "right", 0, 0, {}, {2}},
        LaneCase{72, 0, 0, 4, "ride", "ride", 0, 0, {}, {}},
        LaneCase{72, 0, 0, 0, "right", "ride", 1, 0, {}, {3}},
        // Jump, duck, high jump, mission completed, reset.
        LaneCase{2, 0, 0, 0, "ride", "jump", 0, 0, {2}, {}},
        LaneCase{2, 1, 1, 0, "ride", "ride", 1, 1, {}, {}},
        LaneCase{-2, -1, 0, 0, "ride", "ride", -1, 0, {-2}, {}},
        LaneCase{-2, 0, 1, 0, "ride", "ride", 0, 1, {}, {}},
        LaneCase{3, 0, 0, 0, "high", "ride", 0, 1, {}, {5}},
        LaneCase{3, 0, 1, 0, "ride", "ride", 0, 1, {}, {}},
        LaneCase{4, 1, 1, 0, "highdown", "ride", 1, 0, {}, {6}},
        LaneCase{4, 0, 0, 0, "highdown", "ride", 0, 0, {}, {6}},
        LaneCase{7, 0, 0, 0, "missuc", "ride", 0, 0, {}, {7}},
        LaneCase{7, 0, 1, 0, "ride", "ride", 0, 1, {}, {}},
        LaneCase{9, 1, 0, 0, "null", "ride", 0, 0, {}, {}},
        LaneCase{9, -1, 1, 0, "null", "ride", 0, 1, {}, {}},
        // Rocket rides begin and end: only the character hears of it here.
        LaneCase{20, 0, 0, 0, "ride", "ride", 0, 0, {20}, {}},
        LaneCase{21, 0, 0, 0, "ride", "ride", 0, 0, {21}, {}},
        // Bounces after a side hit; the lane is the one the move came from.
        LaneCase{40, -1, 0, 0, "hml", "ride", 0, 0, {1}, {40}},
        LaneCase{41, 0, 0, 0, "hlm", "ride", -1, 0, {-1}, {41}},
        LaneCase{42, 1, 1, 0, "hmr", "ride", 0, 1, {-1}, {42}},
        LaneCase{43, 0, 0, 0, "hrm", "ride", 1, 0, {1}, {43}},
        // Codes outside the table.
        LaneCase{0, 0, 0, 0, "ride", "ride", 0, 0, {}, {}},
        LaneCase{5, 1, 0, 0, "ride", "ride", 1, 0, {}, {}}));

class LaneTest : public RunFixture {};

TEST_F(LaneTest, RocketStartAndEndReachTheVehicleHead) {
    startRun();
    MessageSpy& head = spyOn(at("h/v"));
    eng::send(scooter(), eng::Name("SetStrip"), 20);
    eng::send(scooter(), eng::Name("SetStrip"), 21);
    EXPECT_EQ(head.log, (std::vector<std::string>{"SetHigherRocket", "NoHigherRocket"}));
}

TEST_F(LaneTest, LaneMovesEndInTheLaneAndTheCameraFollows) {
    startRun();
    eng::send(scooter(), eng::Name("SetStrip"), 1);
    step(16);
    EXPECT_FLOAT_EQ(scooter()->localPosition().z, 30);
    EXPECT_FLOAT_EQ(camera()->localPosition().z, 30);
    eng::send(scooter(), eng::Name("SetStrip"), -1);
    eng::send(scooter(), eng::Name("SetStrip"), -1);  // already on its way: from the middle on
    step(16);
    EXPECT_FLOAT_EQ(scooter()->localPosition().z, -30);
    EXPECT_FLOAT_EQ(camera()->localPosition().z, -30);
    EXPECT_EQ(scooter()->get<game::ScooterController>()->strip, -1);
}

TEST_F(LaneTest, CheckPownEndsOnlyAHighJump) {
    startRun();
    auto* sc = scooter()->get<game::ScooterController>();
    MessageSpy& cam = spyOn(camera());
    eng::send(scooter(), eng::Name("CheckPown"));
    EXPECT_EQ(stateOf(scooter()), "ride");
    EXPECT_TRUE(cam.of("SetCmState").empty());

    eng::send(scooter(), eng::Name("SetStrip"), 3);
    ASSERT_EQ(sc->ishigh, 1);
    cam.clear();
    eng::send(scooter(), eng::Name("CheckPown"));
    EXPECT_EQ(stateOf(scooter()), "highdown");
    EXPECT_EQ(sc->ishigh, 0);
    EXPECT_EQ(cam.of("SetCmState"), std::vector<int>{6});
}

// A side hit reads the scooter's lane move and throws it back.
TEST_F(LaneTest, SideCrashBouncesBackOnlyDuringALaneChange) {
    struct Case {
        int from;
        int code;
        const char* bounce;
        int strip;
    };
    for (const Case c : {Case{0, -1, "hml", 0}, Case{-1, 1, "hlm", -1}, Case{0, 1, "hmr", 0}, Case{1, -1, "hrm", 1}}) {
        startRun();
        auto* sc = scooter()->get<game::ScooterController>();
        sc->strip = c.from;
        eng::send(scooter(), eng::Name("SetStrip"), c.code);
        step(5);
        eng::send(rider(), eng::Name("CheckSideCrash"));
        EXPECT_EQ(stateOf(scooter()), c.bounce) << "from " << c.from << " code " << c.code;
        EXPECT_EQ(sc->strip, c.strip);
    }
    startRun();
    eng::send(rider(), eng::Name("CheckSideCrash"));
    EXPECT_EQ(stateOf(scooter()), "ride");
    EXPECT_EQ(scooter()->get<game::ScooterController>()->strip, 0);
}

// ---- moves that cut each other short ---------------------------------------------

class CutMoveTest : public RunFixture {
protected:
    void strip(int code) { eng::send(scooter(), eng::Name("SetStrip"), code); }
    game::ScooterController& controller() { return *scooter()->get<game::ScooterController>(); }
    eng::Vec3 at() { return scooter()->localPosition(); }

    // Steps frames and notes the largest move of one frame across and up,
    // so a teleport shows.
    void ride(int frames) {
        for (int i = 0; i < frames; ++i) {
            const eng::Vec3 was = at();
            step();
            biggestAcross = std::max(biggestAcross, std::fabs(at().z - was.z));
            biggestUp = std::max(biggestUp, std::fabs(at().y - was.y));
        }
    }
    // Up into the held top of a high jump.
    void flyUp() {
        strip(3);
        ASSERT_EQ(stateOf(scooter()), "high");
        ride(30);
        ASSERT_FLOAT_EQ(at().y, 45);
    }

    // A lane change is 30 in 15 frames; the high jump's steepest part 11 in 15.
    static constexpr float kLaneFrame = 2.001f;
    float biggestAcross = 0;
    float biggestUp = 0;
};

// A lane key on the way down replaces "highdown": the scooter still comes
// down to the road, no faster than a lane change, and rides in the new lane.
TEST_F(CutMoveTest, ALaneKeyOnTheWayDownLandsOnTheRoadInTheNewLane) {
    struct Case {
        int code;
        int framesDown;  // into "highdown" when the key comes
        int strip;
    };
    for (const Case c : {Case{1, 1, 1}, Case{-1, 6, -1}, Case{1, 18, 1}}) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " after " + std::to_string(c.framesDown) + " frames down");
        startRun();
        flyUp();
        eng::send(scooter(), eng::Name("CheckPown"));
        ASSERT_EQ(stateOf(scooter()), "highdown");
        ride(c.framesDown);
        const float height = at().y;
        ASSERT_GT(height, 0);
        strip(c.code);
        ASSERT_NE(stateOf(scooter()), "highdown");  // the lane clip took over
        biggestAcross = biggestUp = 0;
        ride(1);
        EXPECT_LT(at().y, height);  // on its way down at once
        ride(30);
        EXPECT_EQ(stateOf(scooter()), "ride");
        EXPECT_FLOAT_EQ(at().y, 0);
        EXPECT_FLOAT_EQ(at().z, c.strip * 30.0f);
        EXPECT_EQ(controller().strip, c.strip);
        EXPECT_LE(biggestAcross, kLaneFrame);
        EXPECT_LE(biggestUp, kLaneFrame);
        ride(30);  // and stays there
        EXPECT_FLOAT_EQ(at().y, 0);
        EXPECT_FLOAT_EQ(at().z, c.strip * 30.0f);
    }
}

// A high jump that starts during a lane change replaces the lane clip: the
// scooter goes on across to the lane `strip` names while it rises as
// always, and lands there.
TEST_F(CutMoveTest, AHighJumpInTheMiddleOfALaneChangeEndsInTheNewLane) {
    struct Case {
        int from;
        int code;
        int framesAcross;  // into the lane change when the jump starts
        int strip;
    };
    for (const Case c : {Case{0, -1, 6, -1}, Case{0, 1, 1, 1}, Case{1, -1, 10, 0}, Case{-1, 1, 14, 0}}) {
        SCOPED_TRACE("from " + std::to_string(c.from) + " code " + std::to_string(c.code));
        startRun();
        controller().strip = c.from;
        scooter()->setLocalPosition({0, 0, c.from * 30.0f});
        strip(c.code);
        ride(c.framesAcross);
        const float across = at().z;
        ASSERT_NE(across, c.strip * 30.0f);
        strip(3);
        ASSERT_EQ(stateOf(scooter()), "high");
        EXPECT_FLOAT_EQ(at().z, across);
        ride(15);
        EXPECT_FLOAT_EQ(at().z, c.strip * 30.0f);
        EXPECT_NEAR(at().y, 34, 1e-3);  // the jump's own shape is untouched
        ride(15);
        EXPECT_FLOAT_EQ(at().y, 45);
        eng::send(scooter(), eng::Name("CheckPown"));
        ride(30);
        EXPECT_EQ(stateOf(scooter()), "ride");
        EXPECT_FLOAT_EQ(at().y, 0);
        EXPECT_FLOAT_EQ(at().z, c.strip * 30.0f);
        EXPECT_EQ(controller().strip, c.strip);
        EXPECT_LE(biggestAcross, kLaneFrame);
    }
}

// A lane key while another lane change is under way starts from where the
// scooter is, and still takes a lane change's 0.25 s.
TEST_F(CutMoveTest, ALaneChangeCutByAnotherTurnsBackWithoutAJump) {
    startRun();
    strip(1);
    ride(4);
    const float across = at().z;
    ASSERT_NEAR(across, 8, 1e-3);
    strip(-1);
    EXPECT_EQ(stateOf(scooter()), "mleft");
    EXPECT_FLOAT_EQ(at().z, across);
    ride(14);
    EXPECT_GT(at().z, 0);
    ride(1);
    EXPECT_FLOAT_EQ(at().z, 0);
    EXPECT_EQ(controller().strip, 0);
    EXPECT_LE(biggestAcross, kLaneFrame);
}

// An uninterrupted high jump keeps its shape: up to 45, held, and down
// through 30 in 0.2 s to the road in 0.45 s.
TEST_F(CutMoveTest, AHighJumpAloneKeepsItsShape) {
    startRun();
    flyUp();
    ride(60);
    EXPECT_FLOAT_EQ(at().y, 45);
    eng::send(scooter(), eng::Name("CheckPown"));
    ride(12);
    EXPECT_NEAR(at().y, 30, 1e-3);
    ride(14);
    EXPECT_GT(at().y, 0);
    ride(1);
    EXPECT_FLOAT_EQ(at().y, 0);
    EXPECT_FLOAT_EQ(at().z, 0);
}

// SetSco puts the scooter in the middle of the road, and the middle lane is
// where it then rides.
TEST_F(CutMoveTest, SetScoMovesTheScooterToTheMiddleLane) {
    startRun();
    strip(1);
    ride(16);
    eng::send(scooter(), eng::Name("SetSco"));
    EXPECT_FLOAT_EQ(at().z, 0);
    ride(20);
    EXPECT_FLOAT_EQ(at().z, 0);
    EXPECT_EQ(controller().strip, 0);
    strip(-1);
    EXPECT_EQ(stateOf(scooter()), "left");
}

}  // namespace
}  // namespace ridertest
