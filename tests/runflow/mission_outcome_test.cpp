// How a mission run ends: the win reported by the scooter's clip (also when
// the goal was met in the air), the success and failure panels counting up
// and leading on, the mission pause panel, the surprise box's pay, the rule
// of mission 19, a new record on the results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/missions/reward_scene.h"
#include "game/rider/scooter_controller.h"
#include "game/runflow/final_cnvs_manager.h"
#include "game/runflow/mission_catalogue.h"
#include "game/runflow/mission_success.h"
#include "game/services/social_reports.h"
#include "platform/local_social_service.h"
#include "tests/runflow/runflow_fixture.h"

namespace runflowtest {
namespace {

class MissionOutcome : public RunFlowFixture {
protected:
    void startMission(int mission, int mm) {
        store.setInt("missid", mission);
        store.setInt("mm", mm);
        startRun();
    }
    // The rider meets its goal as its trigger volume does.
    void meetGoal() { eng::send(collider(), eng::Name("CompTimeMssn")); }
    game::MissionOutcome& successPanel() { return ui("mssnsuccess")->get<game::MissionSuccess>()->panel; }
};

TEST_F(MissionOutcome, AMetGoalEndsTheRunOnTheSuccessPanelWithTheRunStored) {
    startMission(8, 8);  // a score of 2000
    values().point = 2400;
    values().collect = 31;
    meetGoal();
    EXPECT_EQ(stateOf(scooter()), "missuc");
    ASSERT_TRUE(stepUntil([&] { return shown(ui("mssnsuccess")); }, 120)) << "the win clip reports the success";
    EXPECT_EQ(store.getInt("mm"), 9);
    EXPECT_EQ(store.getInt("record"), 2400);
    EXPECT_EQ(store.getInt("gold"), 31);
    EXPECT_EQ(text(ui("mssnsuccess/items/bgon/mssn/txt")), "2000 / 2000");
    EXPECT_EQ(text(ui("mssnsuccess/items/bgon/map")), "Make  2000  Score");
    EXPECT_EQ(text(ui("mssnsuccess/items/bgon/capbg/cap")), "Congratulations!");
    EXPECT_EQ(text(ui("mssnsuccess/items/btns/next/txt")), "Next");
    // It counts up and ends on the totals.
    ASSERT_TRUE(stepUntil([&] { return text(ui("mssnsuccess/items/bgon/score/in")) == "2400"; }, 200));
    EXPECT_EQ(text(ui("mssnsuccess/items/bgon/gold/in")), "31");
    // Pausing now does nothing: the mission is over.
    eng::send(camera(), eng::Name("SetGamePause"));
    rt().notifyFocus(false);
    step();
    EXPECT_FALSE(shown(ui("mause")));
    EXPECT_FALSE(shown(ui("pause")));
    EXPECT_EQ(values().runtype, -9);
    // Next closes the panel and, a second later, opens the map.
    tap(ui("mssnsuccess/items/btns/next"));
    ASSERT_TRUE(stepUntil([&] { return rt().sceneIndex() == 4; }, 120));
}

TEST_F(MissionOutcome, AGoalMetDuringAHighJumpIsCelebratedOnLanding) {
    startMission(17, 17);  // two ramp jumps
    auto* s = scooter()->get<game::ScooterController>();
    eng::send(model(), eng::Name("SetChAnim"), 3);  // up the ramp
    step();
    ASSERT_EQ(s->ishigh, 1);
    meetGoal();
    EXPECT_NE(stateOf(scooter()), "missuc") << "the high jump goes on";
    ASSERT_TRUE(stepUntil([&] { return stateOf(scooter()) == "missuc"; }, 120)) << "landed, then the win";
    EXPECT_EQ(stateOf(model()), "win");
    ASSERT_TRUE(stepUntil([&] { return shown(ui("mssnsuccess")); }, 120));
    EXPECT_EQ(store.getInt("mm"), 18);
}

TEST_F(MissionOutcome, ACrashedMissionEndsOnTheFailurePanelAndRetryPlaysItAgain) {
    startMission(4, 4);  // five jumps
    eng::send(collider(), eng::Name("FoundUp"));
    eng::send(collider(), eng::Name("FoundUp"));
    crash(700, 9);
    waitForOffer();
    eng::send(camera(), eng::Name("EndAfterContinue"));  // the offer ran out
    step();
    EXPECT_TRUE(shown(ui("mssnfail")));
    EXPECT_FALSE(resultsShown());
    EXPECT_FALSE(shown(ui("continue")));
    EXPECT_EQ(text(ui("mssnfail/items/bgon/mssn/txt")), "2 / 5");
    EXPECT_EQ(text(ui("mssnfail/items/btns/retry/txt")), "Retry");
    EXPECT_EQ(store.getInt("mm"), 4);
    EXPECT_EQ(store.getInt("gold"), 9) << "the coins are kept";
    tap(ui("mssnfail/items/btns/retry"));
    step();
    EXPECT_EQ(rt().sceneIndex(), 1);
    EXPECT_EQ(store.getInt("missid"), 4);
}

// Escape (or a gamepad's Back) on either outcome panel is its Home button.
TEST_F(MissionOutcome, EscapeOnAnOutcomePanelGoesHome) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "success" : "failure");
        session.reset();
        startMission(4, 4);  // five jumps
        if (won) {
            meetGoal();
        } else {
            crash(700, 9);
            waitForOffer();
            eng::send(camera(), eng::Name("EndAfterContinue"));  // the offer ran out
        }
        const char* panel = won ? "mssnsuccess" : "mssnfail";
        ASSERT_TRUE(stepUntil([&] { return shown(ui(panel)); }, 120));
        step(60);  // counted up
        rt().input.pressKey(eng::Key::Escape);
        step();
        EXPECT_TRUE(stepUntil([&] { return rt().sceneIndex() == 0; }, 180)) << "Escape leaves the " << panel << " panel";
    }
}

TEST_F(MissionOutcome, APausedMissionShowsItsGoalAndProgressAndResumes) {
    startMission(13, 13);  // fifteen jumps
    store.setInt("lan", 1);
    for (int i = 0; i < 6; ++i) eng::send(collider(), eng::Name("FoundUp"));
    tap(ui("onfree/ps"));
    EXPECT_TRUE(shown(ui("mause")));
    EXPECT_FALSE(shown(ui("pause")));
    EXPECT_EQ(text(ui("mause/items/bgon/0/txt")), "6 / 15");
    EXPECT_EQ(text(ui("mause/items/bgon/mssns")), "15  Kez Atla ");
    EXPECT_EQ(text(ui("mause/items/btns/mesume/txt")), "Devam");
    // Losing the focus keeps the mission pause panel, not the other one.
    rt().notifyFocus(false);
    step();
    EXPECT_FALSE(shown(ui("pause")));
    tap(ui("mause/items/btns/mesume"));
    ASSERT_TRUE(stepUntil([&] { return manager().scid == 0; }, 60));
    EXPECT_FALSE(shown(ui("mause")));
    EXPECT_EQ(values().runtype, 0);
    // The score counts again.
    EXPECT_EQ(values().gameid, 0);
    const int score = values().point;
    step(60);
    EXPECT_GT(values().point, score);
}

TEST_F(MissionOutcome, MissionNineteenCountsTheRunsCoins) {
    startMission(19, 19);
    manager().infos = {5000, 320, 7};
    eng::send(camera(), eng::Name("EndMissionMode"));
    EXPECT_EQ(manager().mms, (std::vector<int>{1, 500, 320, 5000, 320}));
    EXPECT_TRUE(shown(ui("mssnfail")));
}

struct CountCase {
    int score, coins;
    std::vector<std::string> scores;  // the score text, frame by frame
};

TEST_F(MissionOutcome, ThePanelsCountInStepsAndEndOnTheTotals) {
    startMission(3, 3);
    const std::vector<CountCase> cases = {
        {99, 40, {"12", "24", "36", "48", "60", "72", "84", "96", "99"}},  // 8 steps of 12, then the total
        {5, 3, {"1", "2", "3", "4", "5"}},                             // fewer than the steps: one at a time
        {0, 0, {"0"}},
    };
    for (const CountCase& c : cases) {
        game::MissionOutcome& p = successPanel();
        eng::GameObject* panel = ui("mssnsuccess");
        panel->setActive(true);
        p.setStatics(rt(), *panel, {3, 1000, 1000, c.score, c.coins});
        p.sayid = 1;
        std::vector<std::string> seen;
        for (int i = 0; i < 40 && p.sayid == 1; ++i) {
            p.count(*panel);
            seen.push_back(text(ui("mssnsuccess/items/bgon/score/in")));
        }
        EXPECT_EQ(seen, c.scores) << "score " << c.score;
        EXPECT_EQ(text(ui("mssnsuccess/items/bgon/gold/in")), std::to_string(c.coins));
    }
}

TEST_F(MissionOutcome, TheSuccessPanelReportsTheMissionsAchievements) {
    startMission(5, 6);
    auto* social = game::localSocialService(rt());
    ASSERT_NE(social, nullptr);
    social->settings.reportsOk = false;  // an answer that fails changes nothing
    eng::send(camera(), eng::Name("MissSucc"), std::vector<int>{300, 4, 2});
    ASSERT_TRUE(stepUntil([&] { return successPanel().sayid == 1; }, 60));
    ASSERT_EQ(social->reports.size(), 6u);
    const int expected[] = {120, 60, 40, 30, 24, 20};  // "mm" 6 over 5, 10, 15, 20, 25, 30
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(social->reports[i].value, expected[i]);
        EXPECT_FALSE(social->reports[i].score);
    }
    EXPECT_EQ(social->reports[0].id, "org.lanerider.achievement.missions5");
    EXPECT_EQ(game::missionAchievementPercent(12, 5), 240);
    EXPECT_EQ(game::missionAchievementPercent(0, 30), 0);
}

struct BoxCase {
    int mission, lan;
    std::string line;
};

TEST_F(MissionOutcome, TheSurpriseBoxPaysItsPizzaWithTheNextMission) {
    const std::vector<BoxCase> cases = {{7, 0, "5  Pizzas"}, {24, 1, "25  Pizza"}, {40, 6, "50  Pizzas"}};
    for (const BoxCase& c : cases) {
        store.setInt("lan", c.lan);
        store.setInt("pizza", 3);
        startMission(c.mission, c.mission);
        eng::send(camera(), eng::Name("MissSucc"), std::vector<int>{900, 12, 1});
        ASSERT_TRUE(shown(ui("reward")));
        EXPECT_EQ(text(ui("reward/items/bgon/rew/1")), c.line);
        EXPECT_EQ(store.getInt("pizza"), 3 + game::RewardScene::pizzaFor(c.mission));
        EXPECT_EQ(store.getInt("mm"), c.mission + 1);
        // The gift starts rocking and a slice drops into it.
        step(65);
        EXPECT_TRUE(ui("reward/items/bgon/box")->get<eng::Animator>()->enabled());
        EXPECT_EQ(ui("reward/items/bgon/box/pile")->children().size(), 1u);
        // It closes by itself and the success panel follows.
        ASSERT_TRUE(stepUntil([&] { return shown(ui("mssnsuccess")); }, 400)) << "mission " << c.mission;
        EXPECT_FALSE(shown(ui("reward")));
        EXPECT_EQ(store.getInt("pizza"), 3 + game::RewardScene::pizzaFor(c.mission)) << "paid once";
    }
    EXPECT_EQ(game::RewardScene::pizzaFor(15), 10);
    EXPECT_EQ(game::RewardScene::pizzaFor(30), 40);
    EXPECT_EQ(game::RewardScene::pizzaFor(8), 0);
}

TEST_F(MissionOutcome, ARunThatBeatsTheRecordShowsItBeforeTheResults) {
    store.setInt("missid", -1);
    store.setInt("record", 500);
    startRun();
    crash(800, 3);
    waitForOffer();
    eng::send(camera(), eng::Name("EndAfterContinue"));
    eng::GameObject* notice = onResults("highscore");
    EXPECT_TRUE(shown(notice));
    EXPECT_FALSE(shown(onResults("endscene")));
    EXPECT_EQ(text(onResults("highscore/score")), "800");
    step(static_cast<int>(game::FinalCnvsManager::kRecordSeconds * 60) + 2);
    EXPECT_FALSE(shown(notice));
    EXPECT_TRUE(shown(onResults("endscene")));

    // Below the record: the results at once.
    startRun();
    crash(300, 1);
    waitForOffer();
    eng::send(camera(), eng::Name("EndAfterContinue"));
    EXPECT_FALSE(shown(onResults("highscore")));
    EXPECT_TRUE(shown(onResults("endscene")));
}

}  // namespace
}  // namespace runflowtest
