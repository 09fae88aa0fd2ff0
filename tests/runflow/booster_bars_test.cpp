// The booster bars of the run HUD: which slot a bar takes and the container's
// state, the third booster that gets no bar, refilling, the bar's length by
// upgrade level, what happens when a bar runs out, clearing on a pause, and
// the whole way from a magnet on the road to the end of its booster.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/ui_elements.h"
#include "game/runflow/bares_controller.h"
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

TEST_F(BarsTest, APauseClearsBothBarsButNotTheBoosters) {
    startRun();
    BarSpy& cam = spyOnBars(camera());
    BarSpy& rider = spyOnBars(collider());
    send(camera(), "DrawBar", 1);
    send(camera(), "DrawBar", 4);
    values().gmp = 2;
    ASSERT_TRUE(shown(0));
    ASSERT_TRUE(shown(1));
    EXPECT_EQ(manager().bocnt, 2);
    send(camera(), "SetGamePause");
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_EQ(values().gmp, 0);
    EXPECT_EQ(values().isMagnet, 1) << "the run state controller keeps its flags";
    EXPECT_EQ(manager().isgx2, 1);
    EXPECT_EQ(bars().magnetId, 1) << "the slots are forgotten, not the ids";
    step(700);
    EXPECT_TRUE(cam.fini.empty()) << "a cleared bar never runs out";
    EXPECT_TRUE(rider.ended.empty());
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
