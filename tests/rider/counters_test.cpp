// What the rider's trigger volume counts: the score tick and its multipliers,
// coins and pickups, the HUD numbers, the jump and duck heights, and the
// mission goals that end a mission run.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/ui_elements.h"
#include "game/rider/char_collider_controller.h"
#include "game/core/grouped_number.h"
#include "tests/rider/run_fixture.h"

namespace ridertest {
namespace {

class CountersTest : public RunFixture {
protected:
    game::CharColliderController& volume() { return *collider()->get<game::CharColliderController>(); }
    void take(int code) { eng::send(collider(), eng::Name("Takeid"), code); }
    std::string hud(const char* path) { return rt().world.findRoot("hud")->find(path)->get<eng::Text>()->text; }
    // Score added by the next full tick.
    int nextTick() {
        step(5);  // whatever the phase, five frames hold exactly one tick
        const int before = values().point;
        step(5);
        return values().point - before;
    }
};

struct TickCase {
    int scrmltp;
    int missid;
    int perTick;
};

std::ostream& operator<<(std::ostream& os, const TickCase& c) {
    return os << "scrmltp " << c.scrmltp << " missid " << c.missid;
}

class TickTable : public CountersTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TickTable, ScoresEveryFifthFrame) {
    store.setInt("scrmltp", GetParam().scrmltp);
    store.setInt("missid", GetParam().missid);
    startRun();
    EXPECT_EQ(nextTick(), GetParam().perTick);
}

INSTANTIATE_TEST_SUITE_P(Multipliers, TickTable,
                         ::testing::Values(TickCase{0, 0, 3},    // a fresh profile
                                           TickCase{1, -1, 3},
                                           TickCase{3, 0, 5},
                                           TickCase{49, -1, 51},
                                           TickCase{3, 12, 4},   // a mission run always scores 4
                                           TickCase{0, 45, 4})); // a mission number past the catalogue too

TEST_F(CountersTest, TheTickComesOnEveryFifthFrame) {
    startRun();  // frame 1
    step(3);
    EXPECT_EQ(values().point, 0);
    step(1);  // frame 5
    EXPECT_EQ(values().point, 3);
    step(4);
    EXPECT_EQ(values().point, 3);
    step(1);
    EXPECT_EQ(values().point, 6);
    EXPECT_EQ(hud("onfree/scr/bar/txt"), "6");
    values().gameid = 2;  // the HUD holds the score still
    step(10);
    EXPECT_EQ(values().point, 6);
}

TEST_F(CountersTest, DoubleScoreDoublesAndHalvesTheMultiplier) {
    store.setInt("scrmltp", 3);
    startRun();
    MessageSpy& cam = spyOn(camera());
    take(3);
    EXPECT_EQ(volume().freem, 6);
    EXPECT_EQ(nextTick(), 10);
    EXPECT_EQ(cam.of("DrawBar"), std::vector<int>{5});
    eng::send(collider(), eng::Name("BoostEnded"), 5);
    EXPECT_EQ(volume().freem, 3);
    EXPECT_EQ(nextTick(), 5);
    // Freedom sets the tick by the lasting multiplier.
    for (const auto& [freem, tick] : {std::pair{1, 4}, std::pair{2, 6}, std::pair{3, 8}, std::pair{4, 9}}) {
        volume().freem = freem;
        eng::send(collider(), eng::Name("Freedom"));
        EXPECT_EQ(nextTick(), tick) << freem;
    }
}

TEST(GroupedNumber, ThousandsAndMillionsSplitByCommas) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},           {999, "999"},           {1000, "1,000"},         {1005, "1,005"},
        {999999, "999,999"}, {1000000, "1,000,000"}, {1000050, "1,000,050"}, {1234567, "1,234,567"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(game::groupedNumber(n), text) << n;
}

TEST_F(CountersTest, TheHudShowsScoreAndCoinsGrouped) {
    startRun();
    values().point = 997;  // one tick of 3 to go
    values().collect = 1233;
    step(5);
    EXPECT_EQ(hud("onfree/scr/bar/txt"), "1,000");
    EXPECT_EQ(hud("onfree/gold/bar/txt"), "1,233");
}

TEST_F(CountersTest, CoinsAndPickups) {
    store.setInt("kvtckt", 500);
    startRun();
    withoutProbe();  // it and the collector would take the coin before the volume does
    withoutCollector();
    MessageSpy& cam = spyOn(camera());
    MessageSpy& score = spyOn(rt().world.findRoot("hud")->find("onfree/scr"));
    const eng::ObjRef coin(placeVolume("coin", "gold", {riderX() + 30, 8, 0}, {6, 6, 2}));
    step(3);
    EXPECT_EQ(values().collect, 1);
    EXPECT_FALSE(coin) << "the coin is taken";
    take(1);
    EXPECT_EQ(values().collect, 2);
    take(4);
    EXPECT_EQ(values().gmp, 2);
    take(1);
    EXPECT_EQ(values().collect, 3) << "double coins are the coins' own business";
    take(2);
    take(5);
    take(8);
    EXPECT_EQ(volume().mag, 1);
    EXPECT_EQ(volume().pie, 1);
    EXPECT_EQ(store.getInt("kvtckt"), 501);
    EXPECT_EQ(cam.of("DrawBar"), (std::vector<int>{4, 1}));
    EXPECT_EQ(score.of("AddExtraScore"), (std::vector<int>{500, 500, 500, 500})) << "every pickup but a coin";
    eng::send(collider(), eng::Name("BoostEnded"), 4);
    EXPECT_EQ(values().gmp, 0);
    take(0);
    take(7);
    EXPECT_EQ(score.of("AddExtraScore").size(), 4u) << "codes outside the table do nothing";
}

TEST_F(CountersTest, JumpAndDuckMoveTheVolumeFor40Frames) {
    startRun();
    rt().input.pressKey(eng::Key::W);
    step(1);
    EXPECT_FLOAT_EQ(collider()->localPosition().y, 16);
    step(38);
    EXPECT_FLOAT_EQ(collider()->localPosition().y, 16);
    step(1);
    EXPECT_FLOAT_EQ(collider()->localPosition().y, 8);
    eng::send(collider(), eng::Name("SetDown"));
    EXPECT_FLOAT_EQ(collider()->localPosition().y, -2);
    EXPECT_EQ(collider()->child("micol"), nullptr) << "a free run has no mission probe";
}

// The mission probe sits below the rider after a jump and above it after a
// duck, and counts the markers it meets there.
TEST_F(CountersTest, TheMissionProbeCountsJumpsAndDucks) {
    store.setInt("missid", 4);  // 5 jumps
    startRun();
    eng::GameObject* probe = collider()->child("micol");
    ASSERT_NE(probe, nullptr);
    eng::send(collider(), eng::Name("SetJump"));
    EXPECT_EQ(probe->localPosition(), (eng::Vec3{0, -20, -20}));
    const eng::Vec3 below = probe->worldPosition();
    placeVolume("upper", "upper", {below.x + 30, below.y, below.z}, {10, 10, 10});
    step(3);
    EXPECT_EQ(volume().upp, 1);
    eng::send(collider(), eng::Name("SetDown"));
    EXPECT_EQ(probe->localPosition(), (eng::Vec3{0, 20, -20}));
    const eng::Vec3 above = probe->worldPosition();
    placeVolume("under", "under", {above.x + 30, above.y, above.z}, {10, 10, 10});
    step(3);
    EXPECT_EQ(volume().unn, 1);
    EXPECT_EQ(values().runtype, 0);
    for (int i = 0; i < 4; ++i) eng::send(collider(), eng::Name("FoundUp"));
    EXPECT_EQ(values().runtype, -9) << "the fifth jump completes mission 4";
}

// The goal check runs at pickups and markers: a coin the volume touches
// itself does not complete a coin goal, the next pickup does.
TEST_F(CountersTest, ACoinGoalCompletesAtTheNextPickup) {
    store.setInt("missid", 1);  // 100 coins
    startRun();
    withoutProbe();
    withoutCollector();
    EXPECT_EQ(volume().mype, 1);
    EXPECT_EQ(volume().hdf, 100);
    values().collect = 99;
    placeVolume("coin", "gold", {riderX() + 30, 8, 0}, {6, 6, 2});
    step(3);
    EXPECT_EQ(values().collect, 100);
    EXPECT_EQ(values().runtype, 0);
    take(5);
    EXPECT_EQ(values().runtype, -9);
    EXPECT_FALSE(collider()->get<eng::Volume>()->enabled());
    EXPECT_EQ(stateOf(model()), "win");
    EXPECT_EQ(stateOf(scooter()), "missuc");
    EXPECT_EQ(stateOf(camera()), "missuc");
    step(2);
    EXPECT_NEAR(riderX() - rider()->localPosition().x, 0, 0.01);
    const float x = riderX();
    step(5);
    EXPECT_FLOAT_EQ(riderX() - x, 20) << "slowed to 4 a frame for the celebration";
}

TEST_F(CountersTest, AScoreGoalWaitsForAnEvent) {
    store.setInt("missid", 8);  // a score of 2000
    startRun();
    values().point = 1998;
    step(10);
    EXPECT_GE(values().point, 2000);
    EXPECT_EQ(values().runtype, 0) << "the score tick does not check the goal";
    take(2);
    EXPECT_EQ(values().runtype, -9);
}

TEST_F(CountersTest, MissionRunsReportTheirOwnCounter) {
    struct Case {
        int missid;
        int frames;  // run before the crash
        int third;   // the third number reported
    };
    // Mission 2 counts seconds since the scene came alive, halves to even:
    // 1.5 s reads 2, 2.5 s reads 2, 3.5 s reads 4.
    for (const Case c : {Case{2, 89, 2}, Case{2, 149, 2}, Case{2, 209, 4}, Case{5, 30, 1}, Case{0, 30, 1}}) {
        store.setInt("missid", c.missid);
        startRun();
        MessageSpy& cam = spyOn(camera());
        take(5);  // a pizza
        step(c.frames);
        eng::send(collider(), eng::Name("CatchWithHit"));
        ASSERT_EQ(cam.arrays.size(), 1u);
        EXPECT_EQ(cam.arrays[0][2], c.third) << "mission " << c.missid << " after " << c.frames + 1 << " frames";
    }
}

TEST_F(CountersTest, PauseAndMissionSuccessReport) {
    store.setInt("missid", 3);  // a score of 1000
    startRun();
    MessageSpy& cam = spyOn(camera());
    values().collect = 7;
    eng::send(collider(), eng::Name("MissSucc"));
    ASSERT_EQ(cam.arrays.size(), 1u);
    EXPECT_EQ(cam.arrays[0], (std::vector<int>{values().point, 7, 1000}));
    eng::send(collider(), eng::Name("SetPause"));
    EXPECT_EQ(values().runtype, -9);
    EXPECT_EQ(cam.count("GamePaused"), 1);
    const int score = values().point;
    step(20);
    EXPECT_EQ(values().point, score);
}

}  // namespace
}  // namespace ridertest
