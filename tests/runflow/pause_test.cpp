// Pausing the run: by the HUD's pause button or by the window losing or
// regaining its focus; the score stands still until the pause panel's
// resume. Also the mission pause panel's texts and the auto-pause countdown.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/core/text_catalogue.h"
#include "game/runflow/game_ui_controller.h"
#include "game/runflow/mission_catalogue.h"
#include "tests/runflow/runflow_fixture.h"

namespace runflowtest {
namespace {

// The ways a run gets paused. Both focus changes count: a window that regains its focus during a
// running game must bring the panel up just as one that loses it does.
enum class PauseBy { Button, FocusLost, FocusGained };

// GoogleTest finds this through the enum's namespace and prints a failing case by name.
std::ostream& operator<<(std::ostream& os, PauseBy p) {
    return os << (p == PauseBy::Button ? "button" : p == PauseBy::FocusLost ? "focus lost" : "focus gained");
}

class PauseTest : public RunFlowFixture {
protected:
    // Ends one frame after the pause is asked for, whichever way is used: tap() steps by itself,
    // the focus notices need a step of their own.
    void pause(PauseBy how) {
        switch (how) {
            case PauseBy::Button: tap(ui("onfree/ps")); break;
            case PauseBy::FocusLost:
                rt().notifyFocus(false);
                step();
                break;
            case PauseBy::FocusGained:
                rt().notifyFocus(true);
                step();
                break;
        }
    }
};

class PauseWays : public PauseTest, public ::testing::WithParamInterface<PauseBy> {};

TEST_P(PauseWays, TheRunWaitsWithoutScoringUntilResumed) {
    startRun();
    // Set by hand so that the panel's gold text has a known number to show.
    values().collect = 6;
    step(20);
    pause(GetParam());
    // Lets the pause take hold before the score and the rider's x are noted; the 120 frames after
    // that must change neither.
    step(20);
    ASSERT_TRUE(shown(ui("pause")));
    EXPECT_FALSE(shown(ui("onfree")));
    // scid is 1 while the run is halted and 0 while it goes; gameid is 2 while paused and goes
    // back to 0 on resume.
    EXPECT_EQ(manager().scid, 1);
    EXPECT_EQ(values().gameid, 2);
    const int score = values().point;
    const float x = riderX();
    step(120);
    EXPECT_EQ(values().point, score) << "no score while paused";
    EXPECT_FLOAT_EQ(riderX(), x);
    EXPECT_EQ(text(ui("pause/items/bg/scores/scr/in")), std::to_string(score));
    EXPECT_EQ(text(ui("pause/items/bg/scores/gold/in")), "6");

    // Back in the window: the panel is up already and the run still waits.
    rt().notifyFocus(true);
    step(30);
    EXPECT_TRUE(shown(ui("pause")));
    EXPECT_EQ(manager().scid, 1);
    EXPECT_EQ(values().point, score);

    tap(ui("pause/items/bg/resume"));
    // gameid is back within the frame of the tap, while scid is checked only once the panel has
    // closed.
    EXPECT_EQ(values().gameid, 0);
    ASSERT_TRUE(stepUntil([&] { return !shown(ui("pause")); }, 30)) << "the panel did not close";
    EXPECT_EQ(manager().scid, 0);
    EXPECT_TRUE(shown(ui("onfree")));
    EXPECT_EQ(values().runtype, 0);
    step(20);
    EXPECT_GT(values().point, score);
    EXPECT_GT(riderX(), x);
}

INSTANTIATE_TEST_SUITE_P(Ways, PauseWays,
                         ::testing::Values(PauseBy::Button, PauseBy::FocusLost, PauseBy::FocusGained));

// "Tap To Play" under the pause panel, in the player's language: a tap
// anywhere off the panel's buttons goes on with the run, a tap on one of
// them still does what that button does.
TEST_F(PauseTest, ATapOffThePanelsButtonsPlaysOnAsItsCaptionSays) {
    store.setInt("lan", 3);
    startRun();
    step(10);
    pause(PauseBy::Button);
    step(30);
    ASSERT_TRUE(shown(ui("pause")));
    EXPECT_EQ(text(ui("pause/items/tap")), "Toque Para Jugar");
    EXPECT_EQ(text(ui("pause/items/tap/play")), "Toque Para Jugar");
    // A touch by its place on the screen, with a frame between down and up. Unlike tap(), which
    // presses a given Button directly, this lets the input decide what was hit.
    auto touch = [this](eng::Vec2 at) {
        rt().input.touchBegin(0, at);
        step();
        rt().input.touchEnd(0, at);
        step();
    };
    touch({640, 360});  // the panel's middle, on no button of its own
    EXPECT_EQ(values().gameid, 0);
    ASSERT_TRUE(stepUntil([&] { return !shown(ui("pause")); }, 30)) << "the tap did not play on";
    EXPECT_EQ(manager().scid, 0);

    pause(PauseBy::Button);
    // The touch goes by coordinates, so the panel gets time to come to rest with "home" under the
    // point.
    step(30);
    touch({500, 220});  // on "home"
    EXPECT_EQ(rt().sceneIndex(), 0) << "the home button goes home, it does not resume";
}

// The run may not go on behind a closing panel when the window goes away: the focus loss has to
// win over the resume already tapped.
TEST_F(PauseTest, LosingFocusDuringTheClosingKeepsThePanelUp) {
    startRun();
    step(20);
    pause(PauseBy::Button);
    step(20);
    tap(ui("pause/items/bg/resume"));
    step(5);  // the panel is on its way out
    rt().notifyFocus(false);
    // Longer than the 30 frames the other tests allow for a closing, so a panel still on its way
    // out would be gone by now.
    step(40);
    EXPECT_TRUE(shown(ui("pause")));
    EXPECT_EQ(manager().scid, 1);
    EXPECT_EQ(values().gameid, 2);
}

// Losing the window while a continue is on offer marks the run as paused;
// the continue must bring the score back all the same.
TEST_F(PauseTest, ScoreCountsAgainAfterAContinueBoughtWhileAway) {
    store.setInt("kvtckt", 1);
    startRun();
    crash(30, 0);
    waitForOffer();
    rt().notifyFocus(false);
    step();
    EXPECT_FALSE(shown(ui("pause"))) << "the crash's halt keeps the pause panel away";
    // The pause mark is set although no panel shows, so the continue has to clear more than the
    // crash's halt.
    EXPECT_EQ(values().gameid, 2);
    step(30);
    tap(ui("continue/items/bg/free"));
    ASSERT_TRUE(stepUntil([&] { return manager().scid == 0; }, 60));
    // Noted only once the run goes again, so the growth below was scored after the continue.
    const int score = values().point;
    step(20);
    EXPECT_GT(values().point, score);
}

// A language and a mission to store, and the fixed texts expected for them. The goal's own text is
// not listed, since the test asks the catalogue for it.
struct MissionPauseCase {
    int lan;
    int mission;
    const char* caption;
    const char* free;
    const char* resume;
    const char* home;
};

std::ostream& operator<<(std::ostream& os, const MissionPauseCase& c) {
    return os << "lan " << c.lan << " mission " << c.mission;
}

class MissionPause : public PauseTest, public ::testing::WithParamInterface<MissionPauseCase> {};

TEST_P(MissionPause, ShowsTheGoalAndTheProgressInThePlayersLanguage) {
    const MissionPauseCase& c = GetParam();
    store.setInt("lan", c.lan);
    store.setInt("missid", c.mission);
    startRun();
    // Three different numbers, so that a wrong entry would show: the progress is the last one,
    // 730, in every case, whatever the mission's kind.
    manager().infos = {1500, 20, 730};
    // Sent straight to the camera, so the panel opens without riding up to a mission's goal.
    eng::send(camera(), eng::Name("PauseMissionMode"));
    step();
    ASSERT_TRUE(shown(ui("mause")));
    EXPECT_FALSE(shown(ui("onfree")));
    const game::MissionGoal goal = game::missionGoal(c.mission);
    // A mission without a description gives no value, and the panel's text must then be empty.
    EXPECT_EQ(text(ui("mause/items/bgon/mssns")), game::missionDescription(game::gameTexts(rt()), goal.kind, goal.target, c.lan).value_or(""));
    EXPECT_EQ(text(ui("mause/items/bgon/0/txt")), "730 / " + std::to_string(goal.target));
    EXPECT_EQ(ui("mause/items/bgon/0/imge")->get<eng::Image>()->sprite.path, "textures/mini/" + std::to_string(goal.kind));
    EXPECT_EQ(text(ui("mause/items/bgon/capbg/cap")), c.caption);
    EXPECT_EQ(text(ui("mause/items/bgon/free/txt")), c.free);
    EXPECT_EQ(text(ui("mause/items/btns/mesume/txt")), c.resume);
    EXPECT_EQ(text(ui("mause/items/btns/home/txt")), c.home);

    tap(ui("mause/items/btns/mesume"));
    EXPECT_TRUE(stepUntil([&] { return !shown(ui("mause")); }, 30));
}

// Language 9 expects the same words as language 0.
INSTANTIATE_TEST_SUITE_P(
    Languages, MissionPause,
    ::testing::Values(MissionPauseCase{0, 12, "Game Paused !", "Free 3 Pizza", "Resume", "Home"},
                      MissionPauseCase{1, 12, "Oyun Durduruldu !", "Bedava 3 Pizza", "Devam", "Ana Menü"},
                      MissionPauseCase{7, 2, "ゲームが一時停止 !", "ピザ3枚無料", "再開", "ホーム"},
                      MissionPauseCase{9, 20, "Game Paused !", "Free 3 Pizza", "Resume", "Home"},
                      // No mission: no goal text, the progress all the same.
                      MissionPauseCase{0, -1, "Game Paused !", "Free 3 Pizza", "Resume", "Home"}));

struct AutoCase {
    bool halted;
};

std::ostream& operator<<(std::ostream& os, const AutoCase& c) { return os << (c.halted ? "halted" : "running"); }

class AutoPause : public PauseTest, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(AutoPause, CountsThreeTwoOneThenResumesAHaltedRun) {
    startRun();
    if (GetParam().halted) eng::send(camera(), eng::Name("SetAutoPause"));
    // Remembered because it differs between the cases; the countdown's appearance must leave it as
    // it is.
    const int haltedState = manager().scid;
    auto* canvas = hud()->get<game::GameUiController>();
    canvas->autopaused = 1;
    // Both fields are written directly to start the wait. With 10 set, the panel is still hidden
    // after 10 frames and up after 12.
    canvas->autotime = 10;
    step(10);
    EXPECT_FALSE(shown(ui("auto")));
    step(2);
    ASSERT_TRUE(shown(ui("auto")));
    EXPECT_EQ(manager().scid, haltedState);

    std::vector<std::string> digits;
    // Notes the text only when it changes, so "3", "3", "2" is kept as 3, 2; an empty text is
    // skipped. The result is not looked at here, since the hidden panel is checked below.
    stepUntil(
        [&] {
            const std::string d = text(ui("auto/txt"));
            if (!d.empty() && (digits.empty() || digits.back() != d)) digits.push_back(d);
            return !shown(ui("auto"));
        },
        240);
    EXPECT_EQ(digits, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(shown(ui("auto")));
    // Holds for both cases: the halted run is let go, the running one was never stopped.
    EXPECT_EQ(manager().scid, 0);
    EXPECT_TRUE(shown(ui("onfree")));
}

INSTANTIATE_TEST_SUITE_P(States, AutoPause, ::testing::Values(AutoCase{true}, AutoCase{false}));

}  // namespace
}  // namespace runflowtest
