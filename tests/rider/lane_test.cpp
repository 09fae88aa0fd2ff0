// The scooter object's lane state machine: every strip code from every lane,
// the high-jump guard and the refusal to move right on a rocket; the end of
// a high jump; and the throw-back after a side hit during a lane change.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ridertest
