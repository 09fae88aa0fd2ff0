// The rider's trigger volume meeting the course: crashes by obstacle class and
// height, the shield, side hits that throw the scooter back, vehicle roofs,
// ramps, and what a crash reports.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/rider/char_collider_controller.h"
#include "game/rider/scooter_controller.h"
#include "game/rider/speed_manager.h"
#include "game/rider/touch_controller.h"
#include "game/runflow/game_camera_manager.h"
#include "tests/rider/run_fixture.h"

namespace ridertest {
namespace {

class CollisionTest : public RunFixture {
protected:
    game::CharColliderController& volume() { return *collider()->get<game::CharColliderController>(); }
    game::GameCameraManager& cameraManager() { return *camera()->get<game::GameCameraManager>(); }
    bool crashed() { return values().runtype == -9; }
    // A low barrier across the middle lane, `ahead` units in front of the rider.
    eng::GameObject* lowBarrier(float ahead) {
        return placeVolume("barrier", "engel", {riderX() + ahead, 5, 0}, {20, 10, 26});
    }
    // An overhead bar: y 5..40 over the middle lane.
    eng::GameObject* overheadBar(float ahead) {
        return placeVolume("bar", "engel", {riderX() + ahead, 22.5f, 0}, {20, 35, 26});
    }
};

struct CrashHeightCase {
    const char* what;
    bool overhead;
    eng::Key move;  // Escape: ride straight on
    bool crash;
};

std::ostream& operator<<(std::ostream& os, const CrashHeightCase& c) { return os << c.what; }

class HeightTable : public CollisionTest, public ::testing::WithParamInterface<CrashHeightCase> {};

TEST_P(HeightTable, JumpsOverLowAndDucksUnderHigh) {
    const CrashHeightCase& c = GetParam();
    startRun();
    if (c.overhead) overheadBar(120);
    else lowBarrier(120);
    if (c.move != eng::Key::Escape) key(c.move);
    step(30);  // well past it
    EXPECT_EQ(crashed(), c.crash);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, HeightTable,
                         ::testing::Values(CrashHeightCase{"low barrier at ride height", false, eng::Key::Escape, true},
                                           CrashHeightCase{"low barrier, jumped", false, eng::Key::W, false},
                                           CrashHeightCase{"low barrier, ducked", false, eng::Key::S, true},
                                           CrashHeightCase{"overhead bar at ride height", true, eng::Key::Escape, true},
                                           CrashHeightCase{"overhead bar, ducked", true, eng::Key::S, false},
                                           CrashHeightCase{"overhead bar, jumped", true, eng::Key::W, true}));

TEST_F(CollisionTest, ACrashReportsStopsAndThrowsBack) {
    store.setInt("scrmltp", 3);
    startRun();
    MessageSpy& cam = spyOn(camera());
    eng::GameObject* road = rt().world.create("road");
    MessageSpy& course = spyOn(road);
    step(18);
    placeVolume("barrier", "engel", {riderX() + 60, 5, 0}, {20, 10, 26}, road);
    float before = 0;
    for (int i = 0; i < 10 && !crashed(); ++i) {
        before = riderX();
        step();
    }
    ASSERT_TRUE(crashed());
    const int score = values().point;
    EXPECT_GE(score, 15);  // 5 a tick with "scrmltp" 3
    EXPECT_EQ(values().crashType, 0);
    ASSERT_EQ(cam.arrays.size(), 1u);
    EXPECT_EQ(cam.arrays[0], (std::vector<int>{score, 0, 0}));  // score, coins, pizzas
    EXPECT_EQ(course.count("CheckMovable"), 1);
    EXPECT_EQ(cameraManager().scid, 1);
    EXPECT_EQ(cameraManager().infos, cam.arrays[0]);
    EXPECT_EQ(rider()->get<game::TouchController>()->gameState, -1);
    step(40);
    // The crash frame's step forward, then the throw-back.
    EXPECT_NEAR(riderX(), before + 11 - 79.75f, 0.01);
    EXPECT_EQ(values().point, score) << "the score stops with the ride";
    EXPECT_EQ(cam.arrays.size(), 1u) << "reported once";
}

TEST_F(CollisionTest, AShieldRidesThroughEverything) {
    startRun();
    MessageSpy& cam = spyOn(camera());
    eng::send(collider(), eng::Name("Takeid"), 6);
    EXPECT_EQ(values().runtype, -4);
    EXPECT_EQ(cam.of("DrawBar"), std::vector<int>{2});
    lowBarrier(60);
    placeVolume("side", "side", {riderX() + 150, 8, 0}, {20, 20, 20});
    placeVolume("bus", "busy", {riderX() + 250, 20, 0}, {40, 40, 26});
    step(30);
    EXPECT_EQ(values().runtype, -4);
    EXPECT_TRUE(cam.arrays.empty());
    // The shield runs out while the rider is still inside a barrier.
    placeVolume("long", "engel", {riderX() + 30, 5, 0}, {200, 10, 26});
    step(3);
    eng::send(collider(), eng::Name("BoostEnded"), 2);
    step(1);
    EXPECT_TRUE(crashed());
}

TEST_F(CollisionTest, ASideHitInALaneChangeThrowsBackAndEndsTheRide) {
    startRun();
    // A wall between the middle and right lanes.
    placeVolume("wall", "side", {riderX() + 200, 10, 16}, {600, 20, 2});
    key(eng::Key::D);
    step(15);
    EXPECT_TRUE(crashed());
    EXPECT_EQ(values().crashType, 2);
    EXPECT_EQ(stateOf(scooter()), "hmr");
    EXPECT_EQ(stateOf(camera()), "hmr");
    EXPECT_EQ(scooter()->get<game::ScooterController>()->strip, 0);
    step(25);
    EXPECT_FLOAT_EQ(scooter()->localPosition().z, 0);
}

// Obstacles the trigger volume meets itself: the forward probe is off, as it
// is for anything the rider runs into sideways.
TEST_F(CollisionTest, ColumnsAndBusesSetTheCrashType) {
    startRun();
    withoutProbe();
    eng::GameObject* column = placeVolume("pills", "engel", {riderX() + 40, 20, 0}, {20, 40, 30});
    step(4);
    EXPECT_EQ(values().crashType, 1);
    EXPECT_EQ(volume().pilly.get(), column);

    startRun();
    withoutProbe();
    values().crashType = 2;
    eng::send(scooter(), eng::Name("SetStrip"), -1);
    step(3);
    placeVolume("bus", "busy", {riderX() + 40, 20, -5}, {40, 40, 26});
    step(3);
    EXPECT_TRUE(crashed());
    EXPECT_EQ(values().crashType, 0);
    EXPECT_EQ(stateOf(scooter()), "hml") << "a bus hit during a lane change throws back too";
}

// Changing lane into the side of a barrier: only the trigger volume sees it.
TEST_F(CollisionTest, ALaneChangeIntoABarrierCrashes) {
    startRun();
    MessageSpy& cam = spyOn(camera());
    eng::GameObject* road = rt().world.create("road");
    MessageSpy& course = spyOn(road);
    placeVolume("barrier", "engel", {riderX() + 60, 20, 30}, {200, 40, 26}, road);
    step(2);
    EXPECT_EQ(values().runtype, 0) << "in the next lane, the probe looks past it";
    key(eng::Key::D);
    step(10);
    EXPECT_TRUE(crashed());
    EXPECT_EQ(values().crashType, 0);
    EXPECT_EQ(cam.count("GameFailed"), 1);
    EXPECT_EQ(course.count("CheckMovable"), 1);
}

TEST_F(CollisionTest, ABusThatHitsTheRiderStops) {
    startRun();
    // A bus template: the volume three levels below the animated bus.
    eng::GameObject* bus = rt().world.create("bus");
    bus->add<eng::Animator>()->controller = "rider/wheel";
    eng::GameObject* body = rt().world.create("body", rt().world.create("part", rt().world.create("car", bus)));
    body->setTag("busy");
    body->setLocalPosition({riderX() + 100, 20, 0});
    body->add<eng::Volume>()->size = {40, 40, 26};
    values().runtype = -9;  // the ride ended just before
    step(12);
    EXPECT_FALSE(bus->get<eng::Animator>()->enabled());
}

TEST_F(CollisionTest, ClimbingOntoARoofCannotCrash) {
    startRun();
    values().vState = 1;
    lowBarrier(40);
    placeVolume("wall", "side", {riderX() + 100, 10, 16}, {600, 20, 2});
    step(6);
    key(eng::Key::D);
    step(10);
    EXPECT_EQ(values().runtype, 0);
    EXPECT_EQ(stateOf(scooter()), "hmr") << "the wall only bounces";
    eng::send(collider(), eng::Name("CatchWithHit"));
    EXPECT_EQ(values().runtype, 0);
    values().vState = 0;
    eng::send(collider(), eng::Name("CatchWithHit"));
    EXPECT_TRUE(crashed());
}

TEST_F(CollisionTest, VehiclePickupsReachTheVehicleHeadAndTheModel) {
    startRun();
    MessageSpy& head = spyOn(at("h/v"));
    MessageSpy& moto = spyOn(model());
    // Tall, as the gates are: the rocket lifts the rider before the end gate.
    placeVolume("rk", "rocky", {riderX() + 40, 60, 0}, {10, 120, 10});
    placeVolume("nrk", "norocky", {riderX() + 160, 60, 0}, {10, 120, 10});
    placeVolume("tra", "track", {riderX() + 240, 8, 0}, {10, 10, 10});
    // Past where the rider is back on the road.
    placeVolume("up", "upbs", {riderX() + 700, 8, 0}, {10, 10, 10});
    step(80);
    std::vector<std::string> sent;  // the head's own clip events aside
    for (const std::string& m : head.log)
        if (m == "SetHigherRocket" || m == "NoHigherRocket" || m == "SetUpTrain") sent.push_back(m);
    EXPECT_EQ(sent, (std::vector<std::string>{"SetHigherRocket", "NoHigherRocket", "SetUpTrain"}));
    const std::vector<int> codes = moto.of("SetChAnim");
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[0], 20);
    EXPECT_EQ(codes[1], 21);
    EXPECT_EQ(values().runtype, 0);
}

// A ramp lifts the scooter into a slow high jump without input; the model's
// clip lands it 1.2 s later.
TEST_F(CollisionTest, ARampMakesAHighJump) {
    store.setInt("missid", 26);  // 3 ramp jumps
    startRun();
    auto* speed = rider()->get<game::SpeedManager>();
    placeVolume("ramp", "rampa", {riderX() + 40, 8, 0}, {20, 10, 26});
    step(3);
    EXPECT_FALSE(collider()->get<eng::Volume>()->enabled());
    EXPECT_EQ(volume().ramp, 1);
    EXPECT_EQ(stateOf(model()), "high");
    step(1);  // the model's clip starts the scooter's high jump
    EXPECT_EQ(stateOf(scooter()), "high");
    EXPECT_EQ(stateOf(camera()), "bonco");
    EXPECT_EQ(speed->spd, 4);
    EXPECT_EQ(rider()->get<game::TouchController>()->gameState, -1);
    step(72);
    EXPECT_EQ(stateOf(scooter()), "highdown");
    EXPECT_EQ(stateOf(camera()), "boget");
    EXPECT_EQ(speed->spd, 11);
    EXPECT_EQ(rider()->get<game::TouchController>()->gameState, 0);
    EXPECT_TRUE(collider()->get<eng::Volume>()->enabled());
    EXPECT_EQ(values().runtype, 0);
}

}  // namespace
}  // namespace ridertest
