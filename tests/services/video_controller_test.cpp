// The video controller in the running game: readiness, the outcome of each
// rewarded placement, game time held while a video plays, interstitial
// reloads, the end-of-run interstitial's pacing, one controller across
// scene loads, and the script command that steers the sandbox.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "app/script/script_runner.h"
#include "game/services/app_max_end_ad.h"
#include "game/core/language.h"
#include "game/services/app_max_reward_ad.h"
#include "tests/runflow/runflow_fixture.h"

namespace servicestest {
namespace {

using Ending = plat::SandboxVideoAds::Ending;

// Runs the video controller inside a running game, with the sandbox service playing the videos. A
// test starts a run, steps long enough for the loads, then sends the controller a request by name
// or asks for the end-of-run interstitial. While a video plays, the game clock stands still and
// the watch state says which placement is showing; when it closes, the result is posted as a code
// in the shared class values. Tests that check such a code switch the run's HUD off first, so that
// no screen uses it up.
class VideoController : public runflowtest::RunFlowFixture {
protected:
    // Two seconds are 120 frames at 60 a second, and five more leave some room.
    static constexpr int kLoadFrames = 125;  // a load takes two seconds
    eng::GameObject* controller() { return game::videoController(rt()); }
    // Needs a living controller that carries the component, as both pointers are followed
    // unchecked.
    game::AppMaxRewardAd& rewarded() { return *controller()->get<game::AppMaxRewardAd>(); }
    bool waitForTheVideoToEnd() {
        // 400 frames are over six and a half seconds, more than the five a video lasts. The
        // condition also holds when no video was started, so a test has to prove by other means
        // that one played.
        return stepUntil([&] { return !sandbox().playing(); }, 400);
    }
};

// One request and how it should end: showing is the watch state while the video plays, and posted
// the code left behind. The outcome is a member pointer, so a single test can check a different
// field for each placement.
struct PlacementCase {
    const char* request;
    int showing;
    Ending ending;
    int game::ClassValues::*outcome;
    int posted;
};

std::ostream& operator<<(std::ostream& os, const PlacementCase& c) {
    return os << c.request << (c.ending == Ending::Watch ? " watched" : " skipped");
}

class Placements : public VideoController, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placements, PostTheirOutcomeWhenTheVideoCloses) {
    const PlacementCase& c = GetParam();
    startRun();
    // No screen of the run reads these codes: only the controller writes them.
    hud()->setActive(false);
    step(kLoadFrames);
    ASSERT_EQ(values().videoAdReady, 1);
    sandbox().settings.ending = c.ending;
    // No case posts 99, so even an expected 0 shows that the controller really wrote the field.
    values().*c.outcome = 99;
    eng::send(controller(), eng::Name(c.request));
    EXPECT_EQ(values().watchState, c.showing);
    // The clock stops within the request itself, before another frame runs.
    EXPECT_EQ(rt().clock.timeScale(), 0);
    const double gameTime = rt().clock.time();
    ASSERT_TRUE(waitForTheVideoToEnd());
    // One frame of game time is allowed, for the frame in which the video closes.
    EXPECT_NEAR(rt().clock.time(), gameTime, 1.0 / 60) << "game time held while the video played";
    EXPECT_EQ(values().*c.outcome, c.posted);
    EXPECT_EQ(values().watchState, 0);
    // The video is used up, so readiness drops at once and returns only when the next load is
    // done.
    EXPECT_EQ(values().videoAdReady, 0);
    EXPECT_EQ(rt().clock.timeScale(), 1);
    step(kLoadFrames);
    EXPECT_EQ(values().videoAdReady, 1) << "the next video is loaded";
}

using V = game::ClassValues;

// Each request has its own odd watch state from 1 to 9. The two shop requests share one field,
// where 2 and 4 tell their rewards apart. A skipped video posts 0 except for "ForGoon", which
// posts 8, the code that brings on the results.
INSTANTIATE_TEST_SUITE_P(
    Requests, Placements,
    ::testing::Values(PlacementCase{"HomeRewarded", 1, Ending::Watch, &V::videoAdState, 2},
                      PlacementCase{"HomeRewarded", 1, Ending::Skip, &V::videoAdState, 0},
                      PlacementCase{"ShopFreeCoin", 3, Ending::Watch, &V::shopVideoState, 2},
                      PlacementCase{"ShopFreeCoin", 3, Ending::Skip, &V::shopVideoState, 0},
                      PlacementCase{"ShopGiftButton", 5, Ending::Watch, &V::shopVideoState, 4},
                      PlacementCase{"ShopGiftButton", 5, Ending::Skip, &V::shopVideoState, 0},
                      PlacementCase{"ForGoon", 7, Ending::Watch, &V::videoWatched, 4},
                      PlacementCase{"ForGoon", 7, Ending::Skip, &V::videoWatched, 8},
                      PlacementCase{"BonusVideo", 9, Ending::Watch, &V::bonusVideo, 4},
                      PlacementCase{"BonusVideo", 9, Ending::Skip, &V::bonusVideo, 0}));

TEST_F(VideoController, AVideoThatClosesWithNoPlacementOnlyClearsTheReadiness) {
    startRun();
    hud()->setActive(false);
    step(kLoadFrames);
    // 5 is not a code that any placement posts, so finding it again shows that the field was left
    // alone.
    values().videoWatched = 5;
    values().bonusVideo = 5;
    // Shown through the sandbox directly, so the controller gets the closing events without a
    // placement having been requested.
    sandbox().showRewarded(rewarded().rewardId);
    ASSERT_TRUE(waitForTheVideoToEnd());
    EXPECT_EQ(values().videoAdReady, 0);
    EXPECT_EQ(values().watchState, 0);
    EXPECT_EQ(values().videoWatched, 5);
    EXPECT_EQ(values().bonusVideo, 5);
}

// The sandbox's screen over a video: what kind it is, in the player's
// language, again at once when the language changes while it plays.
TEST_F(VideoController, TheSandboxScreenNamesTheVideoInThePlayersLanguage) {
    store.setInt("lan", game::kRussian);
    startRun();
    hud()->setActive(false);
    step(kLoadFrames);
    eng::GameObject* panel = controller()->find("sandbox/panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(shown(panel));
    sandbox().showRewarded(rewarded().rewardId);
    step();
    ASSERT_TRUE(shown(panel));
    EXPECT_EQ(text(panel->find("kind")), "Видео с наградой: досмотрите до конца, чтобы получить награду");
    EXPECT_EQ(text(panel->find("title")), "Видеореклама (тест)");
    EXPECT_EQ(text(panel->find("skip")), "Пропустить");
    store.setInt("lan", game::kEnglish);
    // No frame runs between the broadcast and the checks, so the texts have to change while the
    // message is handled.
    rt().broadcast(eng::Name("LanguageChanged"));
    EXPECT_EQ(text(panel->find("kind")), "Rewarded video: watch it to the end for the reward");
    EXPECT_EQ(text(panel->find("skip")), "Skip");
}

TEST_F(VideoController, AVideoAskedForBeforeOneIsReadyLeavesTheGameAsItWas) {
    startRun();
    hud()->setActive(false);
    // Sent without waiting for the load. The clock must not be stopped here, because no closing
    // event would come to start it again.
    eng::send(controller(), eng::Name("BonusVideo"));
    step();
    EXPECT_EQ(rt().clock.timeScale(), 1);
    EXPECT_FALSE(sandbox().playing());
    EXPECT_EQ(values().bonusVideo, 0);
}

TEST_F(VideoController, TwoInterstitialFailuresAskAgainTheThirdDoesNot) {
    startRun();
    sandbox().settings.fill = false;  // nothing to show, from the first load on
    // The first load fails after two seconds, so three seconds hold exactly one failure.
    step(3 * 60);
    EXPECT_EQ(rewarded().reinterload, 1);
    EXPECT_EQ(values().interVideoLoad, 0);
    // Taken after the opening loads, so the difference later on counts only the repeats.
    const int loads = sandbox().loadsAsked();
    // The repeats start at about 6 and 12 seconds and fail at about 8 and 14, which brings the
    // count from 1 to 3.
    step(17 * 60);  // a reload 4 s after each failure, each failing 2 s later
    EXPECT_EQ(rewarded().reinterload, 3);
    EXPECT_EQ(sandbox().loadsAsked(), loads + 2);
    // Far longer than the four-second wait, so a third repeat would have shown itself.
    step(20 * 60);
    EXPECT_EQ(rewarded().reinterload, 3);
    EXPECT_EQ(sandbox().loadsAsked(), loads + 2);
}

TEST_F(VideoController, TheEndOfRunInterstitialComesAtMostEveryThirtySeconds) {
    startRun();
    hud()->setActive(false);
    step(kLoadFrames);
    ASSERT_EQ(values().adShowTimer, 32) << "starts at 30, a second more each second";

    game::requestEndOfRunInterstitial(rt());
    EXPECT_EQ(rt().clock.timeScale(), 0);
    // The interstitial is on the screen as soon as the call returns, with no frame in between.
    ASSERT_TRUE(sandbox().playing());
    EXPECT_FALSE(sandbox().playing()->rewarded);
    ASSERT_TRUE(waitForTheVideoToEnd());
    // Showing the interstitial starts the count again from 0, and it does not move on while the
    // clock is held.
    EXPECT_EQ(values().adShowTimer, 0);
    EXPECT_EQ(values().videoWatched, 8) << "the results follow";
    EXPECT_EQ(rt().clock.timeScale(), 1);

    // Ten seconds later: no interstitial, straight to the results.
    values().videoWatched = 0;
    // 600 frames are ten seconds, so the timer stands at 10, short of the 30 that are needed.
    step(600);
    EXPECT_EQ(values().adShowTimer, 10);
    game::requestEndOfRunInterstitial(rt());
    // The field was cleared above, so this 8 is written by the second request itself, without a
    // video and without a frame passing.
    EXPECT_EQ(values().videoWatched, 8);
    EXPECT_FALSE(sandbox().playing());
    EXPECT_EQ(rt().clock.timeScale(), 1);
}

TEST_F(VideoController, AfterTheEndOfRunInterstitialTheCrashedRunShowsItsResults) {
    startRun();
    // The HUD stays on in this test, because the run's own screens have to react to the code that
    // the controller posts.
    step(kLoadFrames);
    crash(300, 6);
    waitForOffer();
    game::requestEndOfRunInterstitial(rt());
    ASSERT_TRUE(waitForTheVideoToEnd());
    ASSERT_TRUE(stepUntil([&] { return resultsShown(); }, 5));
    EXPECT_EQ(store.getInt("record"), 300);
}

TEST_F(VideoController, OneControllerLivesThroughSceneLoads) {
    startRun();
    step(kLoadFrames);
    // Keeps hold of the first controller, so each scene can be checked for this same object and
    // not merely for one of its kind.
    const eng::ObjRef first(controller());
    ASSERT_TRUE(first);
    // The last load repeats the scene that is already running, so a reload is covered as well as a
    // change.
    for (int scene : {0, 1, 1}) {
        rt().requestScene(scene);
        step(2);
        int controllers = 0;
        for (eng::GameObject* root : rt().world.roots())
            if (root->get<game::AppMaxRewardAd>() && !root->pendingDestroy()) ++controllers;
        EXPECT_EQ(controllers, 1) << "scene " << scene;
        EXPECT_EQ(controller(), first.get());
    }
    // The video loaded before the scene changes is still ready, so its state came through with the
    // object.
    EXPECT_EQ(values().videoAdReady, 1);
    // It still hears the service.
    eng::send(controller(), eng::Name("BonusVideo"));
    ASSERT_TRUE(waitForTheVideoToEnd());
    // 4 is the code for a bonus video watched to its end, so the closing events still reach the
    // controller after three loads.
    EXPECT_EQ(values().bonusVideo, 4);
}

TEST(VideoUnitIds, AreSixteenHexadecimalDigits) {
    EXPECT_TRUE(game::isUnitId("5a1d0c3e7b2f4a91"));
    EXPECT_TRUE(game::isUnitId("ABCDEF0123456789"));
    // One digit short here, one too many in the next, then the right length with a letter past f,
    // and last an empty text. Capital and small letters are both accepted above.
    EXPECT_FALSE(game::isUnitId("5a1d0c3e7b2f4a9"));
    EXPECT_FALSE(game::isUnitId("5a1d0c3e7b2f4a912"));
    EXPECT_FALSE(game::isUnitId("5a1d0c3e7b2f4a9g"));
    EXPECT_FALSE(game::isUnitId(""));
}

TEST_F(VideoController, TheScriptCommandSteersTheSandbox) {
    startRun();
    std::ostringstream out, err;
    // Works on the running session, so the run has to be started first.
    app::ScriptRunner runner(*session, out, err);
    EXPECT_EQ(runner.runText("video skip\n", "t.lrs"), 0) << err.str();
    EXPECT_EQ(sandbox().settings.ending, Ending::Skip);
    EXPECT_EQ(runner.runText("video watch\n", "t.lrs"), 0) << err.str();
    EXPECT_EQ(sandbox().settings.ending, Ending::Watch);
    // A missing word and an unknown one both return 2 and write the usage to the error stream,
    // where a good command returns 0.
    EXPECT_EQ(runner.runText("video\n", "t.lrs"), 2);
    EXPECT_EQ(runner.runText("video later\n", "t.lrs"), 2);
    EXPECT_NE(err.str().find("usage: video watch|skip"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace servicestest
