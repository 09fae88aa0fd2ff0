// The booster bars of the run HUD: which slot a bar takes and the container's
// state, the third booster that gets no bar, refilling, the bar's length by
// upgrade level, what happens when a bar runs out, boosters without a bar,
// what a pause or a crash does to the boosters, and the whole way from a magnet on the road to the end of its booster.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/ui_elements.h"
#include "game/runflow/bares_controller.h"
#include "game/rider/char_collider_controller.h"
#include "game/runflow/game_camera_manager.h"
#include "tests/rider/run_fixture.h"

namespace runflowtest {
namespace {

using ridertest::MessageSpy;

// Notes what the bars tell the run state controller, the rider and the word board.
class BarSpy : public eng::ComponentOf<BarSpy> {
public:
    static constexpr const char* kClassName = "BarSpy";
    static void describe(eng::ClassBuilder<BarSpy>& b) {
        b.message<&BarSpy::FiniBar>("FiniBar");
        b.message<&BarSpy::BoostEnded>("BoostEnded");
        b.message<&BarSpy::CheckWaitInfo>("CheckWaitInfo");
    }
    std::vector<int> fini, ended;
    int waits = 0;
    void FiniBar(int code) { fini.push_back(code); }
    void BoostEnded(int code) { ended.push_back(code); }
    void CheckWaitInfo() { ++waits; }
};

class BarsTest : public ridertest::RunFixture {
protected:
    eng::GameObject* bares() { return rt().world.findRoot("hud")->child("bares"); }
    game::BaresController& bars() { return *bares()->get<game::BaresController>(); }
    eng::GameObject* slot(int i) { return bares()->child(std::to_string(i)); }
    eng::Animator* fill(int i) { return slot(i)->find("bar/in")->get<eng::Animator>(); }
    std::string icon(int i) { return slot(i)->find("0/icon")->get<eng::Image>()->sprite.path; }
    std::string containerState() { return bares()->get<eng::Animator>()->currentState().str(); }
    bool shown(int i) { return slot(i)->activeSelf(); }
    game::GameCameraManager& manager() { return *camera()->get<game::GameCameraManager>(); }
    void send(eng::GameObject* o, const char* message) { eng::send(o, eng::Name(message)); }
    void send(eng::GameObject* o, const char* message, int arg) { eng::send(o, eng::Name(message), arg); }

    BarSpy& spyOnBars(eng::GameObject* o) {
        if (auto* s = o->get<BarSpy>()) return *s;
        return *o->add<BarSpy>();
    }

    // A new run with the magnet at an upgrade level: frames from its bar's
    // start until its end reaches the rider.
    int magnetBarFrames(int level) {
        store.setInt("e1", level);
        startRun();
        BarSpy& rider = spyOnBars(collider());
        send(bares(), "ShowMagnet");
        EXPECT_FLOAT_EQ(fill(0)->speed, game::BaresController::barSpeed(game::BaresController::kMagnet, level));
        int frames = 0;
        for (; rider.ended.empty() && frames < 2000; ++frames) step();
        return frames;
    }
};

TEST_F(BarsTest, TheContainerKnowsTheRider) {
    startRun();
    EXPECT_EQ(bars().booster.get(), collider()) << "the rider's volume sends SetBooster when it binds the HUD";
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(1));
}

TEST_F(BarsTest, TwoBarsAtMostAndAThirdBoosterIsNotCounted) {
    startRun();
    send(bares(), "ShowMagnet");
    send(bares(), "ShowGouble");
    send(bares(), "ShowSouble");
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(1));
    EXPECT_EQ(slot(0)->tag(), "1");
    EXPECT_EQ(slot(1)->tag(), "4");
    EXPECT_EQ(icon(0), "textures/boosters/magnet");
    EXPECT_EQ(icon(1), "textures/boosters/gx2");
    EXPECT_EQ(bars().magnetId, 1);
    EXPECT_EQ(bars().goubleId, 2);
    EXPECT_EQ(bars().soubleId, 0) << "the double score runs without a bar";
    EXPECT_EQ(values().magCount, 1);
    EXPECT_EQ(values().gmpCount, 1);
    EXPECT_EQ(values().smpCount, 0);
    // Shield and clock never show a bar.
    send(slot(1), "GoneMe");
    send(bares(), "ShowShield");
    send(bares(), "ShowClock");
    EXPECT_FALSE(shown(1));
}

// Bars still running, then the next one: where it goes and the container's state.
struct SlotCase {
    const char* what;
    std::vector<const char*> before;  // boosters shown first
    int closeSlot;                    // a slot closed before the next bar (-1 none)
    int slot;                         // where the next bar goes
    const char* state;
};

std::ostream& operator<<(std::ostream& os, const SlotCase& c) { return os << c.what; }

class SlotTable : public BarsTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotTable, TheNextBarTakesAFreeSlot) {
    const SlotCase& c = GetParam();
    startRun();
    for (const char* m : c.before) send(bares(), m);
    if (c.closeSlot >= 0) send(slot(c.closeSlot), "GoneMe");
    send(bares(), "ShowSouble");
    EXPECT_TRUE(shown(c.slot));
    EXPECT_EQ(slot(c.slot)->tag(), "5");
    EXPECT_EQ(icon(c.slot), "textures/boosters/x2");
    EXPECT_EQ(bars().soubleId, c.slot + 1);
    EXPECT_EQ(containerState(), c.state);
    EXPECT_EQ(values().smpCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Slots, SlotTable,
                         ::testing::Values(SlotCase{"none running", {}, -1, 0, "once"},
                                           SlotCase{"slot 0 busy", {"ShowMagnet"}, -1, 1, "frstup"},
                                           SlotCase{"slot 0 closed, slot 1 busy", {"ShowMagnet", "ShowGouble"}, 0, 0,
                                                    "scndup"},
                                           SlotCase{"both closed", {"ShowMagnet", "ShowGouble"}, 1, 1, "frstup"}));

TEST_F(BarsTest, TheSameBoosterAgainRefillsItsBar) {
    startRun();
    send(bares(), "ShowGouble");
    send(bares(), "ShowMagnet");
    step(300);
    const float half = slot(1)->find("bar/in")->get<eng::Image>()->fill;
    EXPECT_NEAR(half, 0.5f, 0.02f);
    send(bares(), "EnergyFilled", 1);
    EXPECT_EQ(fill(1)->currentState().str(), "silly");
    EXPECT_EQ(fill(0)->currentState().str(), "run") << "the other bar runs on";
    step(30);
    EXPECT_EQ(fill(1)->currentState().str(), "run");
    EXPECT_GT(slot(1)->find("bar/in")->get<eng::Image>()->fill, 0.95f);
    EXPECT_EQ(values().magCount, 1) << "a refill is not a new bar";
    // Codes without a bar refill nothing.
    for (int code : {2, 3, 5, 6, 7}) send(bares(), "EnergyFilled", code);
    EXPECT_EQ(fill(0)->currentState().str(), "run");
}

struct LevelCase {
    game::BaresController::Kind kind;
    int level;
    float speed;
};

std::ostream& operator<<(std::ostream& os, const LevelCase& c) {
    return os << "kind " << c.kind << " level " << c.level;
}

class LevelTable : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelTable, AHigherLevelEmptiesTheBarSlower) {
    EXPECT_FLOAT_EQ(game::BaresController::barSpeed(GetParam().kind, GetParam().level), GetParam().speed);
}

using K = game::BaresController;
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelTable,
    ::testing::Values(LevelCase{K::kMagnet, 0, 1}, LevelCase{K::kMagnet, 1, 0.9f}, LevelCase{K::kMagnet, 3, 0.7f},
                      LevelCase{K::kMagnet, 5, 0.5f}, LevelCase{K::kMagnet, 6, 1}, LevelCase{K::kMagnet, -1, 1},
                      LevelCase{K::kDoubleCoins, 2, 0.8f}, LevelCase{K::kDoubleScore, 4, 0.6f},
                      LevelCase{K::kAcrobat, 1, 0.84f}, LevelCase{K::kAcrobat, 5, 0.4f},
                      LevelCase{K::kAcrobat, 0, 1}));

TEST_F(BarsTest, AMagnetAtLevelFiveLastsTwiceAsLongAsANewOne) {
    EXPECT_EQ(magnetBarFrames(0), 600) << "10 s";
    EXPECT_EQ(magnetBarFrames(5), 1200);
}

TEST_F(BarsTest, ARunOutBarEndsItsBoosterAndCloses) {
    startRun();
    BarSpy& cam = spyOnBars(camera());
    BarSpy& rider = spyOnBars(collider());
    eng::GameObject* board = rt().world.create("board");
    BarSpy& notice = spyOnBars(board);
    bars().achcmp = eng::ObjRef(board);
    values().gmp = 2;  // double coins run in slot "1"
    send(bares(), "ShowSouble");
    send(bares(), "ShowGouble");
    ASSERT_EQ(bars().goubleId, 2);

    send(&fill(0)->object(), "BarEnded");
    EXPECT_EQ(cam.fini, std::vector<int>{5});
    EXPECT_EQ(rider.ended, std::vector<int>{5});
    EXPECT_EQ(slot(0)->get<eng::Animator>()->currentState().str(), "go");
    EXPECT_EQ(notice.waits, 0) << "the container was in \"frstup\"";
    EXPECT_EQ(values().gmp, 2) << "slot \"0\" did not hold the double coins";
    step(20);
    EXPECT_FALSE(shown(0)) << "closed at the end of \"go\"";
    EXPECT_TRUE(shown(1));

    send(&fill(1)->object(), "BarEnded");
    EXPECT_EQ(cam.fini, (std::vector<int>{5, 4}));
    EXPECT_EQ(rider.ended, (std::vector<int>{5, 4}));
    EXPECT_EQ(values().gmp, 0);
    EXPECT_EQ(bars().goubleId, 0);
    step(20);
    EXPECT_FALSE(shown(1));

    // A bar that starts the container ("once") lets the word board know when it ends.
    send(bares(), "ShowMagnet");
    ASSERT_EQ(containerState(), "once");
    send(&fill(0)->object(), "BarEnded");
    EXPECT_EQ(notice.waits, 1);
}

// A pause closes the bars and stops the boosters: nothing ends while the run
// waits (a shield ending then would let the score count), and when it goes
// on every stopped booster ends, with or without a bar.
class PauseEnds : public BarsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PauseEnds, StoppedBoostersEndWhenTheRunGoesOn) {
    startRun();
    BarSpy& cam = spyOnBars(camera());
    game::CharColliderController& riderVolume = *collider()->get<game::CharColliderController>();
    const int baseMultiple = riderVolume.multiple;
    for (int pickup : {2, 4, 3, 6}) send(collider(), "Takeid", pickup);  // magnet, x2 coins, x2 score, shield
    ASSERT_TRUE(shown(0));
    ASSERT_TRUE(shown(1));
    ASSERT_GT(bars().timeLeft(5), 0) << "the double score runs without a bar";
    ASSERT_GT(bars().timeLeft(2), 0) << "the shield runs without a bar";
    EXPECT_EQ(manager().bocnt, 4);

    send(collider(), "SetPause");
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_EQ(values().gmp, 0) << "the doubled coins go with their bar";
    step(1500);
    EXPECT_TRUE(cam.fini.empty()) << "nothing runs out during a pause";
    EXPECT_EQ(values().runtype, -9);
    EXPECT_EQ(values().isMagnet, 1);

    send(camera(), GetParam());
    EXPECT_EQ(cam.fini, (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(values().isMagnet, 0);
    EXPECT_EQ(manager().isshi, 0);
    EXPECT_EQ(manager().isgx2, 0);
    EXPECT_EQ(manager().issx2, 0);
    EXPECT_EQ(manager().bocnt, 0);
    EXPECT_EQ(riderVolume.gmultiple, 1);
    EXPECT_EQ(riderVolume.multiple, baseMultiple);
    EXPECT_EQ(values().runtype, 0) << "riding, no longer shielded";
    EXPECT_FALSE(shown(0)) << "the bars are not given back";
    step(1500);
    EXPECT_EQ(cam.fini.size(), 4u) << "each booster ended once";
}

INSTANTIATE_TEST_SUITE_P(Resumes, PauseEnds, ::testing::Values("Resumed", "AutoResumed"));

TEST_F(BarsTest, BoostersStoppedByACrashEndWithTheContinue) {
    startRun();
    BarSpy& cam = spyOnBars(camera());
    send(collider(), "Takeid", 2);
    values().runtype = -9;
    eng::send(camera(), eng::Name("GameFailed"), std::vector<int>{10, 1});
    step(20);
    EXPECT_TRUE(shown(0)) << "the bars run on for the moment before the offer";
    step(20);
    ASSERT_FALSE(shown(0));
    send(camera(), "Goon");
    EXPECT_EQ(cam.fini, std::vector<int>{1});
    EXPECT_EQ(manager().bocnt, 0);
}

// A shield shows no bar but lasts as long as one would at its level "e2",
// and a second shield starts its time afresh.
struct ShieldCase {
    int level;
    int refillAt;  // frame of a second shield (0: none)
    int endsAt;    // frame the ride is no longer shielded
};

std::ostream& operator<<(std::ostream& os, const ShieldCase& c) {
    return os << "level " << c.level << " refill " << c.refillAt;
}

class ShieldTime : public BarsTest, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(ShieldTime, AShieldEndsLikeABar) {
    const ShieldCase& c = GetParam();
    store.setInt("e2", c.level);
    startRun();
    BarSpy& cam = spyOnBars(camera());
    BarSpy& riderSpy = spyOnBars(collider());
    send(collider(), "Takeid", 6);
    ASSERT_EQ(values().runtype, -4);
    EXPECT_FALSE(shown(0));
    int frames = 0;
    for (; values().runtype == -4 && frames < 3000; ++frames) {
        if (frames == c.refillAt && c.refillAt > 0) send(collider(), "Takeid", 6);
        step();
    }
    EXPECT_EQ(frames, c.endsAt);
    EXPECT_EQ(values().runtype, 0);
    EXPECT_EQ(cam.fini, std::vector<int>{2});
    EXPECT_EQ(riderSpy.ended, std::vector<int>{2});
    EXPECT_EQ(manager().isshi, 0);
    EXPECT_EQ(manager().bocnt, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShieldTime,
                         ::testing::Values(ShieldCase{0, 0, 600}, ShieldCase{5, 0, 1200},
                                           ShieldCase{0, 300, 900}));

// The rider's bubble shows the shield: on with it, blinking in its last two
// seconds, gone with it.
TEST_F(BarsTest, TheShieldsBubbleShowsItAndBlinksBeforeItsEnd) {
    startRun();
    eng::GameObject* bubble = at("h/v/s/chr/vhr/shieldfx");
    EXPECT_FALSE(bubble->activeSelf());
    send(collider(), "Takeid", 6);
    step();
    EXPECT_TRUE(bubble->activeSelf());
    step(60 * 8 - 1);
    EXPECT_TRUE(bubble->activeSelf()) << "steady until the last two seconds";
    int shownFrames = 0, changes = 0;
    bool last = true;
    for (int i = 0; i < 118; ++i) {  // the last two seconds but a frame
        step();
        shownFrames += bubble->activeSelf();
        changes += bubble->activeSelf() != last;
        last = bubble->activeSelf();
    }
    EXPECT_NEAR(shownFrames, 59, 8) << "half the time";
    EXPECT_GE(changes, 14) << "four blinks a second";
    step(2);
    EXPECT_EQ(values().runtype, 0);
    step();  // the bubble may have looked before the shield ended in that frame
    EXPECT_FALSE(bubble->activeSelf());
}

TEST_F(BarsTest, AShieldEndingAfterTheRideStoppedKeepsItStopped) {
    startRun();
    send(collider(), "Takeid", 6);
    values().runtype = -9;  // a finished mission, before its celebration clears the bars
    send(collider(), "BoostEnded", 2);
    EXPECT_EQ(values().runtype, -9);
}

// A timed booster taken while both bars are busy runs for its bar's time
// without one; taking it again restarts that time, not another bar.
TEST_F(BarsTest, AThirdBoosterEndsAfterItsBarsTime) {
    store.setInt("e5", 2);  // speed 0.8: 12.5 s
    startRun();
    BarSpy& cam = spyOnBars(camera());
    for (int code : {1, 4, 5}) send(camera(), "DrawBar", code);
    EXPECT_FLOAT_EQ(bars().timeLeft(5), 12.5f);
    step(300);
    send(camera(), "DrawBar", 5);
    EXPECT_EQ(fill(0)->currentState().str(), "run") << "no bar refilled for it";
    EXPECT_EQ(fill(1)->currentState().str(), "run");
    EXPECT_FLOAT_EQ(bars().timeLeft(5), 12.5f);
    int frames = 0;
    for (; manager().issx2 == 1 && frames < 2000; ++frames) step();
    EXPECT_EQ(frames, 750);
    EXPECT_EQ(cam.fini, (std::vector<int>{1, 4, 5})) << "the two bars ran out first (10 s each)";
    EXPECT_EQ(manager().bocnt, 0);
}

// The real run: a magnet on the road, its bar, its end.
TEST_F(BarsTest, AMagnetOnTheRoadRunsItsBarAndItsEndReachesTheRider) {
    startRun();
    BarSpy& rider = spyOnBars(collider());
    eng::GameObject* magnet = rt().world.instantiate(*rt().resources.prefab("gifts/0"));
    magnet->setWorldPosition({riderX() + 200, 0, 0});
    eng::GameObject* coin = rt().world.instantiate(*rt().resources.prefab("items/coin"));
    coin->setWorldPosition({riderX() + 600, 0, -30});  // in the next lane
    step(25);
    EXPECT_EQ(values().isMagnet, 1);
    EXPECT_EQ(manager().bocnt, 1);
    ASSERT_TRUE(shown(0));
    EXPECT_EQ(icon(0), "textures/boosters/magnet");
    EXPECT_EQ(containerState(), "once");
    step(20);
    EXPECT_EQ(values().collect, 1) << "the magnet pulled the coin over from its lane";

    for (int frames = 45; rider.ended.empty() && frames < 1000; ++frames) step();
    EXPECT_EQ(rider.ended, std::vector<int>{1});
    EXPECT_EQ(values().isMagnet, 0);
    EXPECT_EQ(manager().bocnt, 0);
    step(20);
    EXPECT_FALSE(shown(0));
}

}  // namespace
}  // namespace runflowtest
