// The home canvas: its pages over the home screen, the counters, the warning
// panel, leaving for a run, and what the first and later openings show.
#include <string>

#include "game/services/video_service.h"
#include "platform/sandbox_video_ads.h"
#include "tests/menus/home_fixture.h"

namespace {

using menustest::HomeFixture;
using game::UpMenuManager;

// The home scene is already alive when a test body here starts, so a profile key set in the body
// reaches a counter on screen when a message makes the canvas read the profile again, as with
// SetHaven below.
class HomePages : public HomeFixture {
protected:
    // A fatal failure while the main menu opens makes gtest skip the test body, so the tests can
    // take a shown main menu for granted.
    void SetUp() override { openMainMenu(); }
};

// One round trip from the home screen to a page and back; the three strings are paths below the
// home root, as tap and ui expect them.
struct PageCase {
    const char* button;  // opens the page
    const char* page;
    int state;
    const char* close;   // its close button
};
// The shop has two rows because both the daily button and the plus beside the coins lead to it.
const PageCase kPages[] = {
    {"mainmenu/right/gift", "dailyreward", UpMenuManager::kDailyPage, "dailyreward/card/dwex"},
    {"mainmenu/right/arch", "anchiements", UpMenuManager::kAchievementsPage, "anchiements/card/awex"},
    {"mainmenu/downer/daily", "shop", UpMenuManager::kShopPage, "shop/card/swex"},
    {"mainmenu/upper/uppi/gold/plus", "shop", UpMenuManager::kShopPage, "shop/card/swex"},
    {"mainmenu/downer/ops", "options", UpMenuManager::kOptionsPage, "options/card/owex"},
    {"mainmenu/downer/celect", "charselect", UpMenuManager::kRidersPage, "charselect/card/cswex"},
};

// All rows run in one session, so each must end with the main menu shown and settled: tap refuses
// a button that is not active in the hierarchy, and the next row starts from the main menu.
TEST_F(HomePages, EachPageButtonOpensItsPageAndItsCloseButtonComesBack) {
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(c.button);
        tap(c.button);
        EXPECT_EQ(values().pageState, c.state);
        EXPECT_TRUE(shown(ui(c.page)));
        EXPECT_FALSE(shown(ui("mainmenu")));
        tap(c.close);
        EXPECT_EQ(values().pageState, 0);
        EXPECT_FALSE(shown(ui(c.page)));
        // The riders page hands the home screen back when the camera has
        // turned back.
        EXPECT_TRUE(stepUntil([&] { return shown(ui("mainmenu")); }, 60));
        step(30);  // the main menu's buttons rise into place
    }
}

TEST_F(HomePages, APageButtonWhileAnotherPageIsOpenDoesNothing) {
    tap("mainmenu/downer/daily");
    ASSERT_EQ(values().pageState, UpMenuManager::kShopPage);
    // These names go through press, since the main menu is hidden under the shop and tap would
    // refuse its buttons. The list includes daily and plus, the shop's own openers, which must not
    // toggle it shut.
    for (const char* other : {"arch", "gift", "ops", "daily", "plus"}) {
        SCOPED_TRACE(other);
        press(other);
        EXPECT_EQ(values().pageState, UpMenuManager::kShopPage);
        EXPECT_TRUE(shown(ui("shop")));
        EXPECT_FALSE(shown(ui("anchiements")));
        EXPECT_FALSE(shown(ui("dailyreward")));
        EXPECT_FALSE(shown(ui("options")));
        EXPECT_FALSE(shown(ui("mainmenu")));
    }
    // The riders page opens from any page.
    press("celect");
    // The shop was not closed first, so this state can come only from the riders button replacing
    // it.
    EXPECT_EQ(values().pageState, UpMenuManager::kRidersPage);
    EXPECT_TRUE(shown(ui("charselect")));
}

TEST_F(HomePages, RidersCloseAndReturnedMainGoBackHomeFromAnyPage) {
    for (const char* open : {"gift", "arch", "daily", "ops", "celect"}) {
        SCOPED_TRACE(open);
        press(open);
        // Without this check, a press that opened nothing would leave the state at 0 and the close
        // below would seem to work.
        ASSERT_NE(values().pageState, 0);
        press("cswex");
        EXPECT_EQ(values().pageState, 0);
        EXPECT_FALSE(shown(ui("charselect")));

        // Opens the same page a second time, now to leave it by the ReturnedMain message instead
        // of the riders page's close button.
        press(open);
        eng::send(home(), eng::Name("ReturnedMain"));
        EXPECT_EQ(values().pageState, 0);
        EXPECT_TRUE(shown(ui("mainmenu")));
        // Leave no page open for the next round.
        for (const char* close : {"dwex", "awex", "swex", "owex"}) press(close);
        step(30);
    }
}

TEST_F(HomePages, DailyRewardsOpenOnBothCanvasesAndMoveTheCamera) {
    // The lower canvas is a root of its own with its own dailyreward child, so one button has to
    // show and hide two objects.
    eng::GameObject* lower = rt().world.findRoot("downcnvs");
    tap("mainmenu/right/gift");
    EXPECT_TRUE(shown(lower->child("dailyreward")));
    EXPECT_EQ(stateOf(stage("camera")), "days");
    tap("dailyreward/card/dwex");
    EXPECT_FALSE(shown(lower->child("dailyreward")));
    EXPECT_FALSE(shown(ui("dailyreward")));
    EXPECT_EQ(stateOf(stage("camera")), "none");
}

TEST_F(HomePages, CountersShowTheProfileInGroupedNumbers) {
    // The amounts sit around the grouping limits: 999 has no comma, 1000 gets the first, 1005 must
    // keep its zeros after the comma, and 1000000 needs two.
    store.setInt("record", 999);
    store.setInt("gold", 1000);
    store.setInt("pizza", 1005);
    store.setInt("kvtckt", 1000000);
    eng::send(home(), eng::Name("SetHaven"));
    EXPECT_EQ(text(ui("mainmenu/upper/score/txt")), "999");
    EXPECT_EQ(text(ui("mainmenu/upper/uppi/gold/txt")), "1,000");
    EXPECT_EQ(text(ui("mainmenu/upper/uppi/gem/txt")), "1,005");
    EXPECT_EQ(text(ui("mainmenu/upper/uppi/ticket/txt")), "1,000,000");

    // UpdateGolds refreshes the coins alone; UpdateAssets all of them.
    store.setInt("gold", 25000);
    // Changed before UpdateGolds is sent, so the pizza counter still reading 1,005 afterwards
    // shows that the message left it alone.
    store.setInt("pizza", 7);
    eng::send(home(), eng::Name("UpdateGolds"));
    EXPECT_EQ(text(ui("mainmenu/upper/uppi/gold/txt")), "25,000");
    EXPECT_EQ(text(ui("mainmenu/upper/uppi/gem/txt")), "1,005");
    eng::send(home(), eng::Name("UpdateAssets"));
    EXPECT_EQ(text(ui("mainmenu/upper/uppi/gem/txt")), "7");
}

TEST_F(HomePages, TheMissionButtonOpensTheMissionMap) {
    tap("mainmenu/downer/mssn");
    step(1);
    EXPECT_EQ(rt().sceneIndex(), 4);
    EXPECT_NE(rt().world.findRoot("map"), nullptr);
}

TEST_F(HomePages, GoStartsAFreeRun) {
    // Any value other than -1 would do here; it lets the check below show that the go button
    // itself resets the key.
    store.setInt("missid", 12);
    tap("mainmenu/go");
    EXPECT_EQ(store.getInt("missid"), -1);
    EXPECT_EQ(rt().sceneIndex(), 1);
    EXPECT_NE(rt().world.findRoot("rider"), nullptr);
}

TEST_F(HomePages, EnterOrSpaceOnTheFreeHomeScreenStartsARun) {
    for (eng::Key key : {eng::Key::Enter, eng::Key::Space}) {
        // Not while a page lies over the home screen.
        press("ops");
        // The options page is open, so the key must be ignored and the scene stay 0; the same key
        // starts the run once the page is closed.
        rt().input.pressKey(key);
        step();
        EXPECT_EQ(rt().sceneIndex(), 0);
        press("owex");
        rt().input.pressKey(key);
        step();
        EXPECT_EQ(rt().sceneIndex(), 1);
        EXPECT_EQ(store.getInt("missid"), -1);
        // The run has replaced the home scene, so it is loaded again for the next key.
        reopenHome();
    }
}

TEST_F(HomePages, TheVideoButtonPlaysTheHomeVideoAndGrantsItsGift) {
    // Makes the sandbox video end as watched; with the Skip ending no reward would come.
    game::sandboxVideoAds(rt())->settings.ending = plat::SandboxVideoAds::Ending::Watch;
    ASSERT_TRUE(stepUntil([&] { return values().videoAdReady == 1; }, 600)) << "no video loaded";
    // Read before the tap, so that the gift is measured as a difference from what the profile
    // already held.
    const int pizza = store.getInt("pizza");
    tap("mainmenu/right/video/head/click");
    EXPECT_EQ(values().watchState, game::kHomeRewarded);
    // Watched to the end: the first video of the day pays 250 pizza, once.
    ASSERT_TRUE(stepUntil([&] { return store.getInt("pizza") == pizza + 250; }, 900));
    // Back at 0 the gift is no longer waiting, so the 60 further frames below must not pay it
    // again.
    EXPECT_EQ(values().videoAdState, 0);
    EXPECT_EQ(store.getInt("hgftvdyc"), 1);
    step(60);
    EXPECT_EQ(store.getInt("pizza"), pizza + 250);
    EXPECT_EQ(rt().sceneIndex(), 0);
}

// ---- openings ---------------------------------------------------------------

TEST_F(HomeFixture, TheFirstOpeningShowsTheTitleCardThenTheMainMenu) {
    // Uses openHome because openMainMenu would step past the title card that is checked here.
    openHome();
    EXPECT_TRUE(shown(ui("splash")));
    EXPECT_FALSE(shown(ui("mainmenu")));
    EXPECT_EQ(values().splashState, 1);
    EXPECT_EQ(countRoots("videoads"), 1);
    ASSERT_TRUE(stepUntil([&] { return shown(ui("mainmenu")); }, kSplashFrames));
    EXPECT_FALSE(shown(ui("splash")));
    EXPECT_EQ(text(ui("mainmenu/upper/uppi/ticket/txt")), "500") << "the first-run profile, read after it was made";
}

TEST_F(HomeFixture, ASecondOpeningShowsTheMainMenuAtOnceAndMakesNoSecondVideoController) {
    openMainMenu();
    reopenHome();
    // No waiting is needed: the single frame that load steps is enough, as the title card is not
    // shown again within the same session.
    EXPECT_TRUE(shown(ui("mainmenu")));
    EXPECT_FALSE(shown(ui("splash")));
    step();  // the copy the scene brought removes itself
    EXPECT_EQ(countRoots("videoads"), 1);
}

TEST_F(HomeFixture, CaptionsFollowTheLanguage) {
    store.setInt("lan", 1);
    openMainMenu();
    EXPECT_EQ(text(ui("mainmenu/go/txt")), "Oyna");
    EXPECT_EQ(text(ui("mainmenu/upper/score/cap")), "En İyi");
    // The running scene is not told of the change; reopening it is what brings the new captions.
    store.setInt("lan", 6);
    reopenHome();
    EXPECT_EQ(text(ui("mainmenu/go/txt")), "开始");
    store.setInt("lan", 42);  // outside 0..8: English
    reopenHome();
    EXPECT_EQ(text(ui("mainmenu/go/txt")), "Play");
}

// ---- screen shapes ----------------------------------------------------------

TEST(ScreenType, ClassesByAspect) {
    // The second argument of classifyScreen, 7, is the class held so far, picked to differ from 1,
    // 2 and 3. It comes back for the samples from 0.51 to 0.59, while 0.4899 and 0.49 fall on
    // either side of the border between classes 1 and 2.
    const struct {
        float aspect;
        int expected;
    } cases[] = {
        {0.40f, 1}, {0.4899f, 1}, {0.49f, 2}, {0.50f, 2}, {0.51f, 7},
        {0.55f, 7}, {0.59f, 7},   {0.60f, 3}, {1.78f, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(UpMenuManager::classifyScreen(c.aspect, 7), c.expected) << c.aspect;
}

TEST_F(HomeFixture, AVeryTallScreenLowersTheRightColumnOnce) {
    openMainMenu();
    eng::GameObject* right = ui("mainmenu/right");
    ASSERT_EQ(right->localPosition().y, 0);
    // Not a very tall screen: nothing moves.
    eng::send(home(), eng::Name("SetUiForRatio"));
    EXPECT_EQ(right->localPosition().y, 0);

    // Sets the class by hand, so the layout message is tested without resizing the screen or
    // reopening the scene.
    values().screenType = 1;
    eng::send(home(), eng::Name("SetUiForRatio"));
    EXPECT_EQ(right->localPosition().y, -150);
    EXPECT_EQ(stateOf(ui("mainmenu/upper")), "max");
    EXPECT_EQ(sprite(ui("anchiements/bg")), "home/arcbg");
    // The message can arrive more than once, and the shift must not add up: a second one would
    // otherwise put the column at -300.
    eng::send(home(), eng::Name("SetUiForRatio"));
    EXPECT_EQ(right->localPosition().y, -150);
}

TEST_F(HomeFixture, OpeningOnAVeryTallScreenFitsTheLayout) {
    openMainMenu();
    // 440 / 1000 is 0.44, below the 0.49 border, hence class 1. The size is set before the home
    // scene loads, so the opening itself works out the class.
    reopenHome(440, 1000);
    EXPECT_EQ(values().screenType, 1);
    step(30);  // the counters bar comes in and asks for the tall layout
    EXPECT_EQ(stateOf(ui("mainmenu/upper")), "max");
    EXPECT_EQ(ui("mainmenu/right")->localPosition().y, -150);
    // A squarish screen keeps the class the tall one gave.
    reopenHome(800, 1440);
    // 800 / 1440 is about 0.556, in the band where the earlier class is kept, so this result
    // depends on the tall opening just before it.
    EXPECT_EQ(values().screenType, 1);
    reopenHome(1280, 720);
    // 1280 / 720 is about 1.78, which has a class of its own and so replaces the kept one.
    EXPECT_EQ(values().screenType, 3);
}

}  // namespace
