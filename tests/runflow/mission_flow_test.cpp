// A mission run: the goal on the HUD and the time mission's counter, the
// success flow (the surprise box first for five missions, the mission
// number moving on), the end of a mission run by name, and the interstitial
// a success asks for.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/progression/missions/reward_scene.h"
#include "game/rider/touch_controller.h"
#include "game/runflow/mission_catalogue.h"
#include "tests/runflow/runflow_fixture.h"

namespace runflowtest {
namespace {

// Stores the mission number before the run starts, then drives the run's end through messages to
// the camera and reads the outcome from the store, the panels and the manager. The tests check
// right after a send, without stepping a frame, wherever the effect must be immediate, and step
// frames only for timers and the interstitial.
class MissionFlow : public RunFlowFixture {
protected:
    // Reports a won run without riding it. The goal is looked up from the stored "missid", so that
    // must be set first, and the target itself is passed as the progress, which makes the goal
    // exactly met.
    void succeed(int score, int coins) {
        const game::MissionGoal goal = game::missionGoal(store.getInt("missid"));
        eng::send(camera(), eng::Name("SetCmState"), 7);
        eng::send(camera(), eng::Name("MissSucc"), std::vector<int>{score, coins, goal.target});
    }
};

struct SuccessCase {
    int mission;
    int mm;          // next mission before
    bool boxFirst;   // the surprise box comes before the success panel
    int expectedMm;
};

// GoogleTest prints the parameter with this when a case fails; without it the output would be the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const SuccessCase& c) { return os << "mission " << c.mission; }

class MissionSuccess : public MissionFlow, public ::testing::WithParamInterface<SuccessCase> {};

TEST_P(MissionSuccess, StoresTheRunAndShowsTheSuccessPanel) {
    const SuccessCase& c = GetParam();
    store.setInt("missid", c.mission);
    store.setInt("mm", c.mm);
    store.setInt("gold", 100);
    startRun();
    succeed(3000, 25);
    EXPECT_EQ(store.getInt("record"), 3000);
    // The run's coins are added to the 100 stored above, while the record takes the score itself.
    EXPECT_EQ(store.getInt("gold"), 125);
    EXPECT_EQ(rider()->get<game::TouchController>()->gameState, -1) << "input stops";
    EXPECT_FALSE(shown(ui("onfree")));
    EXPECT_EQ(manager().scid, 0) << "a success does not halt the run";
    if (c.boxFirst) {
        EXPECT_TRUE(shown(ui("reward")));
        EXPECT_FALSE(shown(ui("mssnsuccess")));
        // The box pays as it appears, and the next mission opens with it.
        EXPECT_EQ(store.getInt("pizza"), game::RewardScene::pizzaFor(c.mission));
        EXPECT_EQ(store.getInt("mm"), c.expectedMm);
        eng::send(camera(), eng::Name("SetReward"));  // the box closes
        EXPECT_FALSE(shown(ui("reward")));
    } else {
        EXPECT_EQ(store.getInt("pizza"), 0);
    }
    EXPECT_TRUE(shown(ui("mssnsuccess")));
    EXPECT_EQ(store.getInt("mm"), c.expectedMm);
    const game::MissionGoal goal = game::missionGoal(c.mission);
    // The order is kind, target, progress, score, coins. Target and progress are equal here
    // because succeed() passes the target as the progress.
    EXPECT_EQ(manager().mms, (std::vector<int>{goal.kind, goal.target, goal.target, 3000, 25}));
}

// Box and mission number are independent: 24 played again with "mm" at 30 still brings the box but
// leaves 30, and winning 40, the last mission, moves "mm" on to 41.
INSTANTIATE_TEST_SUITE_P(Missions, MissionSuccess,
                         ::testing::Values(SuccessCase{7, 7, true, 8}, SuccessCase{8, 8, false, 9},
                                           SuccessCase{40, 40, true, 41}, SuccessCase{24, 30, true, 30},
                                           SuccessCase{3, 10, false, 10}));  // an earlier mission: "mm" stays

struct EndCase {
    int progress;
    bool success;
};

std::ostream& operator<<(std::ostream& os, const EndCase& c) { return os << "progress " << c.progress; }

class MissionEnd : public MissionFlow, public ::testing::WithParamInterface<EndCase> {};

// EndMissionMode carries no numbers, so the outcome comes from the manager's infos, ordered score,
// coins, progress. Against a target of 5, progress 5 and 7 win and move "mm" to 5, while 4 fails
// and leaves it at 4.
TEST_P(MissionEnd, ShowsSuccessOrFailureByTheProgress) {
    store.setInt("missid", 4);  // five jumps
    store.setInt("mm", 4);
    startRun();
    manager().infos = {900, 12, GetParam().progress};
    eng::send(camera(), eng::Name("EndMissionMode"));
    EXPECT_EQ(shown(ui("mssnsuccess")), GetParam().success);
    EXPECT_EQ(shown(ui("mssnfail")), !GetParam().success);
    EXPECT_FALSE(shown(ui("onfree")));
    EXPECT_EQ(store.getInt("mm"), GetParam().success ? 5 : 4);
    EXPECT_EQ(manager().mms, (std::vector<int>{4, 5, GetParam().progress, 900, 12}));
}

INSTANTIATE_TEST_SUITE_P(Progress, MissionEnd,
                         ::testing::Values(EndCase{5, true}, EndCase{7, true}, EndCase{4, false}));

TEST_F(MissionFlow, TheSuccessInterstitialClosesOverTheSuccessPanel) {
    // Mission 8 has no surprise box, so the success panel is the one under the interstitial.
    store.setInt("missid", 8);
    startRun();
    step(125);  // the interstitial is loaded
    ASSERT_EQ(values().interVideoLoad, 1);
    succeed(2500, 10);
    EXPECT_EQ(values().interAdState, 1);
    // Game time stands still while the interstitial plays, and must run again once it has closed.
    EXPECT_EQ(rt().clock.timeScale(), 0);
    ASSERT_TRUE(sandbox().playing());
    EXPECT_FALSE(sandbox().playing()->rewarded);
    // The frame limit keeps an interstitial that never closes from hanging the test.
    ASSERT_TRUE(stepUntil([&] { return values().interAdState == 0; }, 400));
    step(2);
    EXPECT_EQ(rt().clock.timeScale(), 1);
    EXPECT_FALSE(resultsShown()) << "the results never cover a won mission";
    EXPECT_TRUE(shown(ui("mssnsuccess")));
    // "gold" was not set beforehand, so a second storing on the way back from the interstitial
    // would show as 20.
    EXPECT_EQ(store.getInt("gold"), 10) << "stored once, by the success";
}

TEST_F(MissionFlow, AFreeRunShowsNoGoal) {
    store.setInt("missid", -1);
    startRun();
    step(10);
    EXPECT_FALSE(shown(ui("onfree/mtar")));
    EXPECT_EQ(values().runtmmssn, 0);
}

TEST_F(MissionFlow, AMissionRunShowsItsGoalIcon) {
    store.setInt("missid", 9);  // three shields
    startRun();
    EXPECT_TRUE(shown(ui("onfree/mtar")));
    EXPECT_EQ(ui("onfree/mtar/imge")->get<eng::Image>()->sprite.path, "textures/mini/9");
    EXPECT_EQ(values().runtmmssn, 0) << "only a time mission counts";
    // A number outside the catalogue gives kind 0, and the icon path follows it to picture 0
    // instead of keeping the shield's.
    eng::send(ui("onfree"), eng::Name("Missions"), 45);  // no such mission
    EXPECT_EQ(ui("onfree/mtar/imge")->get<eng::Image>()->sprite.path, "textures/mini/0");
    EXPECT_EQ(values().runtmmssn, 0);
}

TEST_F(MissionFlow, ATimeMissionCountsTheSecondsAndEndsTheRideWhenTheTimeIsUp) {
    store.setInt("missid", 2);  // survive 30 seconds
    store.setInt("e3", 2);
    startRun();
    EXPECT_EQ(values().runtmmssn, 1);
    EXPECT_EQ(text(ui("onfree/mtar/tar")), "0 / 30");
    // Sixty frames make a second; the extra one carries the counter past the boundary.
    step(61);
    EXPECT_EQ(text(ui("onfree/mtar/tar")), "1 / 30");

    // A time pickup: 3 seconds and the clock's level.
    eng::send(ui("onfree"), eng::Name("AddTimeBooster"));
    // One second ridden, plus 3 for the pickup and 2 for the level stored in "e3", makes 6.
    EXPECT_EQ(values().timeMission, 6);

    // Paused, the counter stands still; resumed, it goes on.
    eng::send(camera(), eng::Name("SetGamePause"));
    eng::GameObject* onfree = ui("onfree");
    // The test hides the HUD part by hand, then lets three seconds of frames pass, which would
    // bring the counter to 9 if it still ran.
    onfree->setActive(false);
    step(180);
    EXPECT_EQ(values().timeMission, 6);
    eng::send(camera(), eng::Name("Resumed"));
    step(61);
    EXPECT_EQ(values().timeMission, 7);

    // From 7 the counter needs 23 more seconds, about 1380 frames, so the limit of 1800 leaves
    // room. It must then stand at exactly the target.
    ASSERT_TRUE(stepUntil([&] { return values().runtmmssn == 4; }, 30 * 60));
    EXPECT_EQ(values().timeMission, 30);
    EXPECT_EQ(text(ui("onfree/mtar/tar")), "30 / 30");
    EXPECT_EQ(values().runtype, -9) << "the rider heard that the goal is met";
}

}  // namespace
}  // namespace runflowtest
