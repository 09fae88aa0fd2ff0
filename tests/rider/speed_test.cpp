// The rider's forward motion: 11 units a frame, 20 on a rocket, 4 while
// slowed; the throw-back after a crash; the set-back after a tunnel-column
// crash on continue; and the run counter "kvpic".
#include <gtest/gtest.h>

#include "game/rider/scooter_controller.h"
#include "game/rider/speed_manager.h"
#include "game/rider/touch_controller.h"
#include "tests/rider/run_fixture.h"

namespace ridertest {
namespace {

class SpeedTest : public RunFixture {
protected:
    float advanceOver(int frames) {
        const float from = riderX();
        step(frames);
        return riderX() - from;
    }
    int gameState() { return rider()->get<game::TouchController>()->gameState; }
};

TEST_F(SpeedTest, RidesElevenUnitsAFrameFromTheStart) {
    startRun();
    EXPECT_FLOAT_EQ(riderX(), 3911);  // the first frame has moved it already
    EXPECT_FLOAT_EQ(advanceOver(10), 110);
    EXPECT_EQ(values().motoSpeed, 11);
}

TEST_F(SpeedTest, RocketSlowAndStops) {
    startRun();
    eng::send(rider(), eng::Name("EnableNitroSpeed"));
    EXPECT_FLOAT_EQ(advanceOver(5), 100);
    eng::send(rider(), eng::Name("MissFinished"));  // slowing does not touch a rocket ride
    EXPECT_FLOAT_EQ(advanceOver(5), 100);
    eng::send(rider(), eng::Name("DisableNitroSpeed"));
    EXPECT_FLOAT_EQ(advanceOver(5), 20);
    EXPECT_EQ(gameState(), -1);
    eng::send(rider(), eng::Name("HighSpeed"));
    EXPECT_FLOAT_EQ(advanceOver(5), 55);
    EXPECT_EQ(gameState(), 0);
    for (const char* stop : {"Resumed", "AfterSuccess"}) {
        eng::send(rider(), eng::Name(stop));
        EXPECT_FLOAT_EQ(advanceOver(5), 0) << stop;
        eng::send(rider(), eng::Name("GoGo"));
        EXPECT_FLOAT_EQ(advanceOver(1), 11) << stop;
    }
}

TEST_F(SpeedTest, GoGoLetsTheTrafficDrive) {
    startRun();
    values().vehicleState = 3;
    eng::send(rider(), eng::Name("SetGoGo"));
    EXPECT_EQ(values().vehicleState, 0);
}

// Twenty steps, each a quarter shorter than the last: 20, 15, 11.25, ...
TEST_F(SpeedTest, ThrownBackAfterACrash) {
    for (const auto& [crashType, distance] : {std::pair{0, 79.75f}, std::pair{1, 79.75f}, std::pair{2, 95.70f}}) {
        startRun();
        values().crashType = crashType;
        MessageSpy& root = spyOn(rider());
        const float before = riderX();
        eng::send(rider(), eng::Name("SetStay"));
        step(19);
        EXPECT_EQ(root.count("DisableMotoAnim"), 0);
        step(1);
        EXPECT_NEAR(before - riderX(), distance, 0.01) << "crash type " << crashType;
        EXPECT_EQ(root.count("DisableMotoAnim"), 1);
        EXPECT_FLOAT_EQ(advanceOver(30), 0);
        EXPECT_EQ(gameState(), -1);
    }
}

// The trigger volume keeps the column it ran into (the forward probe would
// catch it first and leave it to the course's clearing of the road).
TEST_F(SpeedTest, ContinueAfterAColumnCrashStartsWellBeforeIt) {
    startRun();
    withoutProbe();
    eng::GameObject* column = placeVolume("pillf", "engel", {riderX() + 40, 20, 0}, {20, 40, 30});
    step(4);
    ASSERT_EQ(values().runtype, -9);
    ASSERT_EQ(values().crashType, 1);
    step(25);
    const float stopped = riderX();
    eng::send(scooter(), eng::Name("SetStrip"), 1);  // it stopped halfway to the right
    step(8);
    eng::send(rider(), eng::Name("GoonAfterContinue"));
    EXPECT_FLOAT_EQ(riderX(), stopped - 800);
    EXPECT_FALSE(column->activeSelf());
    EXPECT_EQ(stateOf(scooter()), "null");
    EXPECT_EQ(scooter()->get<game::ScooterController>()->strip, 0);
    EXPECT_EQ(gameState(), 0);
    EXPECT_FLOAT_EQ(advanceOver(2), 22);
    EXPECT_FLOAT_EQ(scooter()->localPosition().z, 0);
}

TEST_F(SpeedTest, ContinueAfterAnyOtherCrashRidesOnFromThere) {
    startRun();
    eng::GameObject* barrier = placeVolume("barrier", "engel", {riderX() + 40, 5, 0}, {20, 10, 30});
    step(30);
    ASSERT_EQ(values().crashType, 0);
    const float stopped = riderX();
    eng::send(rider(), eng::Name("GoonAfterContinue"));
    EXPECT_FLOAT_EQ(riderX(), stopped);
    EXPECT_TRUE(barrier->activeSelf());
}

TEST_F(SpeedTest, CountsRunsUpTo799) {
    for (const auto& [saved, after] : {std::pair{0, 1}, std::pair{5, 6}, std::pair{798, 799}, std::pair{799, 799}}) {
        store.setInt("kvpic", saved);
        startRun();
        EXPECT_EQ(store.getInt("kvpic"), after) << saved;
    }
}

TEST_F(SpeedTest, DriverCanBeHiddenAndReset) {
    startRun();
    eng::send(rider(), eng::Name("CloseDriver"));
    EXPECT_FALSE(scooter()->activeSelf());
    eng::send(rider(), eng::Name("ActiveDriver"));
    EXPECT_TRUE(scooter()->activeSelf());
    scooter()->get<game::ScooterController>()->strip = 1;
    eng::send(rider(), eng::Name("PassiveDriver"));
    EXPECT_EQ(scooter()->get<game::ScooterController>()->strip, 0);
}

}  // namespace
}  // namespace ridertest
