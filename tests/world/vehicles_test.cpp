// Vehicles and the vehicle head: climbing a ramp onto a roof, riding it,
// jumping on it and dropping off its end; buses that drive to their stop and
// honk; rocket stands and rocket rides; the flanks of trains and buses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/messages.h"
#include "engine/physics/volume.h"
#include "game/rider/scooter_controller.h"
#include "game/rider/speed_manager.h"
#include "game/world/bus_controller.h"
#include "game/world/rocky_controller.h"
#include "tests/rider/run_fixture.h"

namespace ridertest {
namespace {

using namespace eng::literals;

class Vehicles : public RunFixture {
protected:
    // A copy of an item of the course, its origin at a world position.
    eng::GameObject* item(const std::string& path, eng::Vec3 at, eng::Vec3 scale = {1, 1, 1}) {
        const eng::GameObject* proto = rt().resources.prefab(path);
        EXPECT_NE(proto, nullptr) << path;
        eng::GameObject* o = rt().world.instantiate(*proto);
        o->setLocalPosition(at);
        o->setLocalScale(scale);
        o->setActive(true);
        return o;
    }

    // A ramp `ahead` of the rider in lane z, and a train behind it `length` long.
    void rampAndTrain(float ahead, float length, float z = 0) {
        const float x = riderX() + ahead;
        item("items/ramp", {x + 80, 0, z});
        item("items/train", {x + 160 + length / 2, 0, z}, {length / 100, 1, 1});
    }

    int vState() { return values().vState; }
    float lift() { return at("h/v/s")->localPosition().y; }

    // The vehicle head's states one after the other as the frames go by.
    std::vector<int> statesOver(int frames) {
        std::vector<int> seen{vState()};
        for (int i = 0; i < frames; ++i) {
            step();
            if (vState() != seen.back()) seen.push_back(vState());
        }
        return seen;
    }

    bool rideUntil(int state, int frames = 200) {
        return stepUntil([&] { return vState() == state; }, frames);
    }
};

// A new run on the game's course: the beginner block b7 lays a ramp up onto
// a short train in the middle lane, where the rider starts. Riding on with
// no input climbs it, rides its roof, drops off its end and rides on.
TEST_F(Vehicles, TheFirstRampOfSeedOneIsRiddenOverItsTrainWithoutInput) {
    seed = 1;
    startRun(true);
    std::vector<int> seen{vState()};
    float highest = 0;
    for (int f = 0; f < 400 && values().runtype == 0; ++f) {
        step();
        highest = std::max(highest, lift());
        if (vState() != seen.back()) seen.push_back(vState());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_EQ(values().runtype, 0) << "crashed at x " << riderX();
    EXPECT_FLOAT_EQ(highest, 46);
    EXPECT_FLOAT_EQ(lift(), 0);
}

TEST_F(Vehicles, ARoofIsRiddenWhileThereIsRoofBelowAndDroppedAtItsEnd) {
    startRun();
    rampAndTrain(60, 900);
    ASSERT_TRUE(rideUntil(1, 30));
    EXPECT_EQ(stateOf(at("h/v")), "upbus");
    EXPECT_FLOAT_EQ(at("h/v")->get<eng::Animator>()->speed, 1.1f) << "the climb goes at the riding pace";
    ASSERT_TRUE(rideUntil(2, 30));
    const float onRoof = riderX();
    ASSERT_TRUE(rideUntil(3, 200));
    // The roof ends 1060 on from the ramp's foot; the probe behind the
    // scooter leaves it 14 later.
    EXPECT_NEAR(riderX() - onRoof, 900 - 10 + 14, 2 * 11.0);
    EXPECT_EQ(stateOf(at("h/v")), "noupbus");
    ASSERT_TRUE(rideUntil(0, 60));
    EXPECT_FLOAT_EQ(lift(), 0);
    EXPECT_EQ(values().runtype, 0);
}

TEST_F(Vehicles, AJumpOnARoofWaitsForItsLandingAndAJumpOffItsEndDrops) {
    startRun();
    rampAndTrain(60, 700);
    ASSERT_TRUE(rideUntil(2, 60));
    key(eng::Key::W);
    EXPECT_EQ(vState(), 8);
    const std::vector<int> jump = statesOver(60);
    EXPECT_EQ(jump, (std::vector<int>{8, 2})) << "back on the roof when the jump lands";
    EXPECT_EQ(values().runtype, 0);

    // Jump again where the roof ends less than the probe's reach ahead: the
    // probe finds nothing below, so the jump leaves the roof check on and
    // the check finds the roof gone.
    ASSERT_TRUE(stepUntil([&] {
        const eng::GameObject* t = at("h/v/s/chr/vhr/moto/trg");
        return t && !rt().physics.raycast(t->worldPosition(), {0, -1, 0}, 32).has_value();
    }, 200));
    key(eng::Key::W);
    EXPECT_EQ(vState(), 2);
    ASSERT_TRUE(rideUntil(3, 30));
    ASSERT_TRUE(rideUntil(0, 60));
}

// vState is class-wide and outlives the run scene: a run that ended on a
// rocket must not start the next one on it (no moves right from the middle).
TEST_F(Vehicles, ANewRunStartsOnTheRoadWhateverTheLastEndedOn) {
    startRun();
    values().vState = 4;  // the last run ended on a rocket
    eng::DataError err;
    ASSERT_TRUE(rt().loadSceneNow(1, err)) << err.str();
    rt().world.destroy(rt().world.findRoot("road"));
    step();
    EXPECT_EQ(vState(), 0);
    key(eng::Key::D);
    EXPECT_EQ(scooter()->get<game::ScooterController>()->strip, 1);
}

TEST_F(Vehicles, TheTimedRoofJumpHoldsTheRoofCheckForItsTime) {
    startRun();
    rampAndTrain(60, 2000);
    ASSERT_TRUE(rideUntil(2, 60));
    eng::send(at("h/v"), "CheckUpTrain"_n);
    EXPECT_EQ(vState(), 8);
    EXPECT_FALSE(stepUntil([&] { return vState() != 8; }, 83));
    step(2);
    EXPECT_EQ(vState(), 2) << "back on the roof check after 1.4 s";
}

// The bus steers by the share of its path left, on a scale of 4000: a path
// of 4000 or more would divide by zero.
TEST_F(Vehicles, BusPathsStayShorterThan4000) {
    startRun();
    const eng::GameObject* bus = item("items/bus", {riderX() + 9000, 0, 0});
    const eng::AnimatorController* data = bus->get<eng::Animator>()->controllerData();
    ASSERT_NE(data, nullptr);
    int tracks = 0;
    for (const eng::AnimState& st : data->states)
        for (const eng::AnimTrack& t : st.tracks) {
            if (t.target < 0 || data->targets[static_cast<std::size_t>(t.target)] != "bead") continue;
            ++tracks;
            for (const eng::AnimKey& k : t.keys) EXPECT_LT(k.value, 4000) << st.name.str();
        }
    EXPECT_GT(tracks, 0);
}

TEST_F(Vehicles, ABusStartsWithinItsDistanceDrivesToItsStopAndHonksForARiderOnTheRoad) {
    startRun();
    // 5530 ahead: at 11 a frame the rider is within 5520 after one frame.
    eng::GameObject* bus = item("items/bus", {riderX() + 5530, 0, 0});
    MessageSpy& horn = spyOn(bus);  // the bus is its own course root here
    auto* bc = bus->get<game::BusController>();
    auto* drive = bus->get<eng::Animator>();
    step(2);
    EXPECT_EQ(bc->charDis, 5520);
    EXPECT_EQ(bc->state, 0);
    EXPECT_FALSE(drive->enabled());
    step(4);
    EXPECT_EQ(bc->state, 2);
    EXPECT_TRUE(drive->enabled());
    EXPECT_TRUE(bus->child("bead")->activeSelf());
    const float startBody = bus->child("body")->localPosition().x;
    // Out of the bus's way, into the left lane.
    key(eng::Key::A);
    ASSERT_TRUE(stepUntil([&] { return drive->finished(); }, 700));
    EXPECT_GT(startBody, bus->child("body")->localPosition().x);
    EXPECT_FLOAT_EQ(bus->child("body")->localPosition().x, 0);
    // It pulls in as the rider gets there.
    EXPECT_LT(std::abs(riderX() - bus->worldPosition().x), 400);
    step();
    EXPECT_EQ(horn.log, (std::vector<std::string>{"PlayBusHorn"}));

    // Up on a roof the horn keeps quiet.
    horn.clear();
    at("h/v/eye")->setLocalPosition({0, 46, 0});
    eng::send(bus, "BusOnZero"_n);
    EXPECT_TRUE(horn.log.empty());
    at("h/v/eye")->setLocalPosition({0, 0, 0});
    eng::send(bus, "BusOnZero"_n);
    EXPECT_EQ(horn.log, (std::vector<std::string>{"PlayBusHorn"}));
}

TEST_F(Vehicles, ARocketStandLightsOnceWithin4000AndStaysLit) {
    startRun();
    eng::GameObject* stand = item("items/rocky", {riderX() + 4030, 0, 0});
    stand->get<eng::Volume>()->setEnabled(false);  // the gate is not ridden here
    eng::GameObject* gc = stand->child("gc");
    step(2);
    EXPECT_FALSE(gc->activeSelf());
    step(6);
    EXPECT_TRUE(gc->activeSelf());
    EXPECT_EQ(stand->get<game::RockyController>()->state, 2);
    rider()->setLocalPosition({riderX() - 6000, 0, 0});
    step(8);
    EXPECT_TRUE(gc->activeSelf());
}

TEST_F(Vehicles, ARocketRideFliesAtNitroSpeedTakesItsCoinsAndComesDown) {
    startRun();
    const float x = riderX();
    item("items/rocky", {x + 60, 0, 0});
    item("items/norocky", {x + 3000, 0, 0});
    const eng::GameObject* coin = rt().resources.prefab("items/coin");
    // Spaced as a ride's coins are: the first 4 rows past the gate, then every 2 rows.
    for (int i = 0; i < 10; ++i) rt().world.instantiate(*coin)->setLocalPosition({x + 380 + 160.0f * i, 60, 0});
    MessageSpy& score = spyOn(rt().world.findRoot("hud")->find("onfree/scr"));
    ASSERT_TRUE(rideUntil(4, 20));
    EXPECT_EQ(score.of("AddExtraScore"), (std::vector<int>{500}));
    EXPECT_TRUE(at("h/v/s/nts")->activeInHierarchy() || at("h/v/s/chr/nts")->activeInHierarchy());
    step(40);
    auto* speed = rider()->get<game::SpeedManager>();
    const float from = riderX();
    step();
    EXPECT_FLOAT_EQ(riderX() - from, 20);
    EXPECT_EQ(speed->state, 4);
    EXPECT_NEAR(lift(), 50, 1.5);
    // No move right from the middle lane; left is fine.
    key(eng::Key::D);
    EXPECT_EQ(scooter()->get<game::ScooterController>()->strip, 0);
    step(20);
    EXPECT_FLOAT_EQ(scooter()->localPosition().z, 0);
    ASSERT_TRUE(stepUntil([&] { return values().collect == 10; }, 200)) << "coins taken " << values().collect;
    ASSERT_TRUE(stepUntil([&] { return stateOf(at("h/v")) == "norocky"; }, 200));
    EXPECT_EQ(speed->state, 1);
    ASSERT_TRUE(rideUntil(0, 60));
    EXPECT_FLOAT_EQ(lift(), 0);
    const float slow = riderX();
    step();
    EXPECT_FLOAT_EQ(riderX() - slow, 11);
    EXPECT_FALSE(at("h/v/s/nts")->activeSelf());
    EXPECT_EQ(values().runtype, 0);
}

// A lane change into the flank of a train or a bus, from either side, is
// the side crash: the rider bounces back toward the lane it came from.
// Riding into the front is the head-on crash.
struct HitCase {
    const char* item;
    float z;        // the vehicle's lane
    bool move;      // the rider changes lane (else it rides straight on)
    eng::Key key;
    int crashType;
    const char* bounce;  // the scooter's clip after the hit
};

class FlankHits : public Vehicles, public ::testing::WithParamInterface<HitCase> {};

TEST_P(FlankHits, CrashTheRightWay) {
    const HitCase& c = GetParam();
    startRun();
    withoutProbe();
    const bool bus = std::string(c.item) == "items/bus";
    if (bus) {
        // Standing at its stop, just ahead.
        eng::GameObject* b = item(c.item, {riderX() + 130, 0, c.z});
        b->get<game::BusController>()->setEnabled(false);
        b->child("body")->setLocalPosition({0, 0, 0});
    } else {
        item(c.item, {riderX() + 720, 0, c.z}, {12, 1, 1});  // 1200 long, from 120 ahead
    }
    if (c.move) {
        step(bus ? 4 : 30);  // alongside the vehicle's flank
        key(c.key);
    }
    ASSERT_TRUE(stepUntil([&] { return values().runtype == -9; }, 200)) << "no crash";
    EXPECT_EQ(values().crashType, c.crashType);
    EXPECT_EQ(stateOf(scooter()), c.bounce);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, FlankHits,
                         ::testing::Values(HitCase{"items/train", 30, true, eng::Key::D, 2, "hmr"},
                                           HitCase{"items/train", -30, true, eng::Key::A, 2, "hml"},
                                           HitCase{"items/train", 0, false, eng::Key::W, 0, "ride"},
                                           HitCase{"items/bus", 30, true, eng::Key::D, 2, "hmr"},
                                           HitCase{"items/bus", -30, true, eng::Key::A, 2, "hml"},
                                           HitCase{"items/bus", 0, false, eng::Key::W, 0, "ride"}),
                         [](const ::testing::TestParamInfo<HitCase>& i) {
                             const std::string what = std::string(i.param.item).substr(6);
                             return what + (i.param.z > 0 ? "OnTheRight" : i.param.z < 0 ? "OnTheLeft" : "Ahead");
                         });

}  // namespace
}  // namespace ridertest
