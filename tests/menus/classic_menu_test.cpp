// The classic main menu over the home scene: its captions, pictures and
// counters in the player's language, the multiplier repaired to 1, the
// very tall screen, its buttons to the other scenes and its panels, the
// launch page once per process and its 4-second check.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "game/menus/classic/canvas_head_manager.h"
#include "game/menus/classic/daily_task_manager.h"
#include "game/menus/classic/main_menu_controller.h"
#include "game/menus/classic/main_scene_manager.h"
#include "game/menus/shop_head_manager.h"
#include "game/services/social_ids.h"
#include "game/services/social_reports.h"
#include "game/services/store_service.h"
#include "platform/local_social_service.h"
#include "platform/sandbox_store.h"
#include "tests/menus/home_fixture.h"

namespace {

using game::DailyTaskManager;
using menustest::HomeFixture;
using namespace eng::literals;

class ClassicMenu : public HomeFixture {
protected:
    void SetUp() override { store.setInt("kvbirth", 1); }
    eng::GameObject* classic() { return rt().world.findRoot("classic"); }
    eng::GameObject* part(const std::string& path) {
        eng::GameObject* root = classic();
        eng::GameObject* o = root ? root->find(path) : nullptr;
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    void openClassic() {
        openMainMenu();
        tap("mainmenu/menu");
        ASSERT_TRUE(stepUntil([&] { return shown(part("mainmenu")); }, 400)) << "no classic menu";
    }
    void pressClassic(const std::string& path) {
        part(path)->get<eng::Button>()->press();
        step();
    }
};

TEST_F(ClassicMenu, CaptionsPicturesAndCountersFollowTheProfile) {
    const struct {
        int lan;
        const char* score;
        const char* daily;
        int folder;
    } cases[] = {{0, "Score", "Daily Task", 1}, {1, "Skor", "Günlük Görev", 0}, {2, "Punkte", "Mission", 2},
                 {8, "점수", "일일 과제", 8},      {12, "Score", "Daily Task", 1}};
    store.setInt("record", 1234);
    store.setInt("gold", 777);
    store.setInt("pizza", 12);
    store.setInt("scrmltp", 4);
    openClassic();
    EXPECT_EQ(text(part("mainmenu/ups/score/in")), "1234");
    EXPECT_EQ(text(part("mainmenu/ups/coin/in")), "777");
    EXPECT_EQ(text(part("mainmenu/ups/pizza/in")), "12");
    EXPECT_EQ(text(part("mainmenu/ups/score/smx")), "x4");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lan);
        store.setInt("lan", c.lan);
        // The menu writes its texts anew whenever it shows again.
        pressClassic("mainmenu/ups/ops");
        pressClassic("options/card/owex");
        EXPECT_EQ(text(part("mainmenu/ups/score/cap")), c.score);
        EXPECT_EQ(text(part("mainmenu/ups/daily/txt")), c.daily);
        const std::string folder = "textures/main/" + std::to_string(c.folder);
        EXPECT_EQ(sprite(part("mainmenu/downs/mmode/in")), folder + "/mis");
        EXPECT_EQ(sprite(part("mainmenu/downs/shop/in")), folder + "/duk");
        EXPECT_EQ(sprite(part("mainmenu/downs/chars/in")), folder + "/sel");
    }
}

TEST_F(ClassicMenu, AMissingMultiplierShowsAsOneAndIsRepaired) {
    openClassic();
    EXPECT_EQ(text(part("mainmenu/ups/score/smx")), "x1");
    EXPECT_EQ(store.getInt("scrmltp"), 1);
}

TEST_F(ClassicMenu, AVeryTallScreenLowersThePlayButtonOnce) {
    for (const auto& [w, h, drop] : {std::tuple{1080, 2340, 70.0f}, std::tuple{1080, 2160, 0.0f}}) {
        SCOPED_TRACE(h);
        session.reset();
        openMainMenu();
        const float before = rt().resources.prefab("home/classic")->child("get")->localPosition().y;
        rt().input.setScreenSize(w, h);
        tap("mainmenu/menu");
        ASSERT_TRUE(stepUntil([&] { return shown(part("mainmenu")); }, 400));
        step(2);
        EXPECT_EQ(part("get")->localPosition().y, before - drop);
    }
}

TEST_F(ClassicMenu, ItsButtonsLoadTheOtherScenes) {
    const struct {
        const char* button;
        int scene;
        int shoppage;
    } cases[] = {{"mainmenu/downs/mmode", 4, -1}, {"mainmenu/downs/shop", 3, 0}, {"mainmenu/ups/coin", 3, 1},
                 {"mainmenu/ups/pizza", 3, 1},    {"mainmenu/downs/chars", 2, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        session.reset();
        store.setInt("shoppage", -1);
        openClassic();
        pressClassic(c.button);
        EXPECT_EQ(rt().sceneIndex(), c.scene);
        EXPECT_EQ(store.getInt("shoppage"), c.shoppage);
    }
    session.reset();
    openClassic();
    pressClassic("get");
    EXPECT_EQ(rt().sceneIndex(), 1);
    EXPECT_EQ(store.getInt("missid"), -1);
}

TEST_F(ClassicMenu, ThePanelsHideTheMenuWhileTheyShow) {
    openClassic();
    pressClassic("mainmenu/ups/daily");
    EXPECT_FALSE(shown(part("mainmenu")));
    EXPECT_TRUE(shown(part("dailytask")));
    pressClassic("dailytask/items/btns/dack");
    step(30);
    EXPECT_FALSE(shown(part("dailytask")));
    EXPECT_TRUE(shown(part("mainmenu")));
    // The menu's back button gives the home screen back.
    pressClassic("mainmenu/home");
    step();
    EXPECT_EQ(countRoots("classic"), 0) << "the menu is made afresh each time";
    EXPECT_TRUE(shown(ui("mainmenu")));
}

// Today's word in letter pictures, its collected letters on the collected
// slot, laid out by its length; tomorrow's word (after the last, the first);
// the countdown to midnight, written again every 61st frame.
TEST_F(ClassicMenu, TheDailyTaskShowsTodaysLettersTheCountdownAndTomorrowsWord) {
    const struct {
        const char* word;
        int wordid;
        int useword;
        std::vector<float> xs;
        const char* tomorrow;
    } cases[] = {{"BIKE", 4, 1, {-150, -50, 50, 150}, "ARCADE"},
                 {"SUPER", 0, 3, {-200, -100, 0, 100, 200}, "SCOTER"},
                 {"SCOTER", 1, 6, {-250, -150, -50, 50, 150, 250}, "JULY"},
                 {"PIANO", 29, 0, {-200, -100, 0, 100, 200}, "SUPER"}};
    openClassic();
    eng::LocalDateTime t;
    ASSERT_TRUE(eng::LocalDateTime::parse("2026-04-10 23:59:59", t));
    const auto code = [](const char* w, int i) { return std::to_string(w[i] - 'A'); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        store.setString("wordofday", c.word);
        store.setInt("wordid", c.wordid);
        store.setInt("useword", c.useword);
        rt().clock.setLocalNow(t);
        pressClassic("mainmenu/ups/daily");
        const int letters = static_cast<int>(std::string(c.word).size());
        for (int i = 0; i < 6; ++i) {
            eng::GameObject* slot = part("dailytask/items/bgon/word/" + std::to_string(i));
            ASSERT_EQ(shown(slot), i < letters) << i;
            if (i >= letters) continue;
            EXPECT_EQ(slot->localPosition().x, c.xs[static_cast<std::size_t>(i)]) << i;
            const bool collected = i < c.useword;
            EXPECT_EQ(sprite(slot), collected ? "task/slotok" : "task/slot") << i;
            EXPECT_EQ(sprite(slot->child("in")),
                      std::string(collected ? "textures/task/foc/" : "textures/task/unfoc/") + code(c.word, i))
                << i;
        }
        const int next = static_cast<int>(std::string(c.tomorrow).size());
        for (int i = 0; i < 6; ++i) {
            eng::GameObject* slot = part("dailytask/items/bgon/toword/" + std::to_string(i));
            ASSERT_EQ(shown(slot), i < next) << i;
            if (i < next) {
                EXPECT_EQ(sprite(slot->child("in")), "textures/task/unfoc/" + code(c.tomorrow, i)) << i;
            }
        }
        EXPECT_EQ(text(part("dailytask/items/bgon/time/in")), "00 : 00 : 01");
        EXPECT_EQ(text(part("dailytask/items/bgon/rew/in")), "1,000") << "the word page's first slot";
        pressClassic("dailytask/items/btns/dack");
        step(30);
        ASSERT_TRUE(shown(part("mainmenu")));
    }
    rt().clock.setLocalNow(t);
    pressClassic("mainmenu/ups/daily");
    step(DailyTaskManager::kClockEvery);
    EXPECT_EQ(text(part("dailytask/items/bgon/time/in")), "24 : 00 : 00");
}

TEST_F(ClassicMenu, TheTopGamesAchievementsAndDailyPanelsOpenAndGiveTheMenuBack) {
    const struct {
        const char* button;
        const char* panel;
        const char* close;
    } cases[] = {{"mainmenu/ups/lead", "topgames", "topgames/card/tack"},
                 {"mainmenu/ups/achmts", "achiements", "achiements/card/awex"},
                 {"mainmenu/ups/dron", "dailyReward", "dailyReward/card/dwex"}};
    openClassic();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        pressClassic(c.button);
        step(30);
        EXPECT_FALSE(shown(part("mainmenu")));
        EXPECT_TRUE(shown(part(c.panel)));
        pressClassic(c.close);
        step(30);
        EXPECT_FALSE(shown(part(c.panel)));
        EXPECT_TRUE(shown(part("mainmenu")));
    }
}

// Escape (or a gamepad's Back) closes the panel on top and gives the menu
// back, then leaves the menu for the home screen.
TEST_F(ClassicMenu, EscapeClosesEachPanelThenTheMenu) {
    const struct {
        const char* button;
        const char* panel;
    } cases[] = {{"mainmenu/ups/lead", "topgames"},
                 {"mainmenu/ups/achmts", "achiements"},
                 {"mainmenu/ups/dron", "dailyReward"},
                 {"mainmenu/ups/inapp", "inapppurchase"}};
    openClassic();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        pressClassic(c.button);
        step(30);
        ASSERT_TRUE(shown(part(c.panel)));
        rt().input.pressKey(eng::Key::Escape);
        step(30);
        EXPECT_FALSE(shown(part(c.panel)));
        EXPECT_TRUE(shown(part("mainmenu")));
    }
    rt().input.pressKey(eng::Key::Escape);
    step(60);
    const eng::GameObject* classic = rt().world.findRoot("classic");
    EXPECT_TRUE(!classic || !shown(classic->child("mainmenu"))) << "the menu is left";
    EXPECT_TRUE(shown(ui("mainmenu"))) << "for the home screen";
}

// A new player has day 1 of the calendar to take: the daily button's badge
// shows it, the classic daily pages pay it once, and the badge goes.
TEST_F(ClassicMenu, TheDailyButtonsBadgeShowsExactlyWhileADayWaits) {
    openClassic();
    EXPECT_TRUE(shown(part("mainmenu/ups/dron/head/war")));
    pressClassic("mainmenu/ups/dron");
    step(30);
    EXPECT_TRUE(shown(part("dailyReward/card/page1"))) << "the word page first";
    pressClassic("dailyReward/card/downbar/days");
    step(30);
    pressClassic("dailyReward/card/page2/d0/head/click");
    EXPECT_EQ(store.getInt("gold"), 1000);
    EXPECT_FALSE(shown(part("dailyReward/card/page2/d0/head/click"))) << "no second press";
    pressClassic("dailyReward/card/dwex");
    step(30);
    EXPECT_FALSE(shown(part("mainmenu/ups/dron/head/war")));
    EXPECT_EQ(text(part("mainmenu/ups/coin/in")), "1000");
}

// The daily pages open from the canvas's CanvasHeadManager, by the daily
// button and by the daily-reward check; the menu's controller alone leaves
// them shut.
TEST_F(ClassicMenu, TheCanvasHeadManagerOpensTheDailyPages) {
    openClassic();
    eng::send(classic(), "DailyRewardReady"_n);
    step(30);
    EXPECT_FALSE(shown(part("mainmenu")));
    EXPECT_TRUE(shown(part("dailyReward/card/page1"))) << "the word page first";
    pressClassic("dailyReward/card/dwex");
    step(30);
    EXPECT_FALSE(shown(part("dailyReward")));
    EXPECT_TRUE(shown(part("mainmenu")));

    eng::GameObject* canvas = rt().world.create("bare");
    canvas->add<game::MainMenuController>();
    eng::GameObject* pages = rt().world.create("dailyReward", canvas);
    pages->setActive(false);
    eng::GameObject* menu = rt().world.create("mainmenu", canvas);
    eng::send(canvas, "PressedButton"_n, "dron");
    eng::send(canvas, "DailyRewardReady"_n);
    EXPECT_FALSE(shown(pages)) << "opened without a CanvasHeadManager";
    EXPECT_TRUE(shown(menu));
    canvas->add<game::CanvasHeadManager>();
    eng::send(canvas, "PressedButton"_n, "dwex");
    EXPECT_FALSE(shown(pages)) << "only dron opens them";
    eng::send(canvas, "PressedButton"_n, "dron");
    EXPECT_TRUE(shown(pages));
    EXPECT_FALSE(shown(menu));
    rt().world.destroy(canvas);
}

TEST_F(ClassicMenu, TheAchievementsButtonsBadgeCountsTheLevelsWaiting) {
    store.setString("achvmt0", "0;250;250;30;");  // the first level reached, its gift not taken
    openClassic();
    EXPECT_TRUE(shown(part("mainmenu/ups/achmts/head/war")));
    pressClassic("mainmenu/ups/achmts");
    step(30);
    pressClassic("achiements/card/view/list/0/head/tch");
    step(30);
    EXPECT_EQ(store.getInt("pizza"), 30);
    pressClassic("achiements/card/awex");
    step(30);
    EXPECT_FALSE(shown(part("mainmenu/ups/achmts/head/war")));
}

// The top games panel signs in on every press (a refused sign-in is tried
// again on the next), reports the best to the reverse-domain leaderboard and
// the mission achievements, and opens the leaderboard.
TEST_F(ClassicMenu, TopGamesSignsInReportsTheBestAndOpensTheLeaderboard) {
    store.setInt("record", 4321);
    store.setInt("mm", 6);
    openClassic();
    plat::LocalSocialService* local = game::localSocialService(rt());
    ASSERT_NE(local, nullptr);
    pressClassic("mainmenu/ups/lead");
    step(30);
    EXPECT_EQ(text(part("topgames/card/best/in")), "4,321");
    EXPECT_EQ(text(part("topgames/card/state")), "Sign in to see the leaderboard.");

    local->settings.signInOk = false;
    pressClassic("topgames/card/board");
    step(2);
    EXPECT_EQ(values().classicGameCenterState, -1);
    EXPECT_EQ(text(part("topgames/card/state")), "Sign-in failed");
    EXPECT_TRUE(local->reports.empty());
    EXPECT_EQ(local->page(), plat::LocalSocialService::Page::None);

    local->settings.signInOk = true;
    pressClassic("topgames/card/board");
    step(2);
    EXPECT_EQ(values().classicGameCenterState, 1);
    EXPECT_EQ(text(part("topgames/card/state")), "Signed in");
    const game::SocialIds& ids = game::socialIds(rt());
    const auto board = local->leaderboard(ids.board);
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].score, 4321);
    EXPECT_EQ(local->page(), plat::LocalSocialService::Page::Leaderboard);
    EXPECT_EQ(local->pageBoard(), ids.board);
    bool missions5 = false;
    for (const plat::AchievementProgress& a : local->achievements())
        if (a.id == ids.missions[0]) missions5 = a.percent == 120;
    EXPECT_TRUE(missions5) << "mm 6 is 120 % of five missions";
}

// The achievements page's "Sign in" inside the classic menu signs in and
// reports, hides itself, and leaves the page in front.
TEST_F(ClassicMenu, TheAchievementsPagesSignInSignsInWithoutOpeningTheBoard) {
    store.setInt("record", 800);
    openClassic();
    plat::LocalSocialService* local = game::localSocialService(rt());
    ASSERT_NE(local, nullptr);
    pressClassic("mainmenu/ups/achmts");
    step(30);
    eng::GameObject* connect = part("achiements/card/connect");
    ASSERT_TRUE(shown(connect));
    pressClassic("achiements/card/connect");
    step(2);
    EXPECT_FALSE(connect->activeSelf());
    EXPECT_EQ(values().classicGameCenterState, 1);
    ASSERT_EQ(local->leaderboard(game::socialIds(rt()).board).size(), 1u);
    EXPECT_EQ(local->page(), plat::LocalSocialService::Page::None);
}

// The panels' sounds follow the sound effects switch, from the start and
// once it is changed on the menu's options page.
TEST_F(ClassicMenu, ThePanelsAreSilentWhileSoundEffectsAreOff) {
    const char* sources[] = {"dailytask", "achiements", "dailyReward", "dailyReward/card/page1", "dailyReward/card/page2"};
    store.setInt("Fx", 1);
    openClassic();
    for (const char* s : sources) EXPECT_TRUE(part(s)->get<eng::AudioSource>()->mute) << s;
    pressClassic("mainmenu/ups/ops");
    pressClassic("options/card/opps/bgon/sounds");
    ASSERT_EQ(store.getInt("Fx"), 0);
    pressClassic("options/card/owex");
    for (const char* s : sources) EXPECT_FALSE(part(s)->get<eng::AudioSource>()->mute) << s;
}

TEST_F(ClassicMenu, TheLaunchPageShowsOncePerProcessAndEndsWithinFourSeconds) {
    openMainMenu();
    tap("mainmenu/menu");
    EXPECT_TRUE(shown(part("launch")));
    EXPECT_FALSE(shown(part("mainmenu")));
    // A launch clip that never ends: the menu's check ends it.
    part("launch")->get<eng::Animator>()->setEnabled(false);
    step(60 * 3);
    EXPECT_TRUE(shown(part("launch")));
    step(60 * 1 + 5);
    EXPECT_FALSE(shown(part("launch")));
    EXPECT_TRUE(shown(part("mainmenu")));
    EXPECT_EQ(values().launchState, 1);
    reopenHome();
    tap("mainmenu/menu");
    EXPECT_FALSE(shown(part("launch")));
    EXPECT_TRUE(shown(part("mainmenu")));
}

}  // namespace

namespace {

// As the menu first shows a flash covers it and the menu stands still; when
// the flash ends the menu's clip runs and the flash is gone. The player's
// rider heads the menu, its rays out with the head's sound.
TEST_F(ClassicMenu, TheMenuPopsInAsItsFlashFadesUnderThePlayersRider) {
    store.setInt("actcharid", 7);
    openClassic();
    EXPECT_TRUE(shown(part("shine")));
    EXPECT_FALSE(part("mainmenu")->get<eng::Animator>()->enabled());
    const auto ticks = [&] {
        const auto& h = audio.history();
        return std::count(h.begin(), h.end(), std::string("ui/bend"));
    };
    const auto before = ticks();
    ASSERT_TRUE(stepUntil([&] { return !shown(part("shine")); }, 60));
    EXPECT_TRUE(part("mainmenu")->get<eng::Animator>()->enabled());
    step(2);
    EXPECT_EQ(ticks(), before + 1) << "the menu pops in with its sound";
    EXPECT_EQ(sprite(part("mainmenu/head/face")), "chars/face7");
    step(40);
    EXPECT_TRUE(shown(part("mainmenu/head/rays")));
}

}  // namespace

namespace {

// The classic menu's coin packs: the store's prices, a pack bought through
// the store's dialog granted once with both counters redrawn, a cancelled
// one granting nothing and saying so; after the menu is gone the home shop
// page hears the store again.
TEST_F(ClassicMenu, ItsCoinPacksBuyThroughTheStoreAndGiveTheStoreBackToTheHomeShop) {
    store.setInt("gold", 100);
    openClassic();
    pressClassic("mainmenu/ups/inapp");
    step(20);
    ASSERT_TRUE(shown(part("inapppurchase")));
    EXPECT_EQ(text(part("inapppurchase/card/pack/scroller/group/0/1/head/price")), "0.99");
    auto& sandbox = *game::sandboxStore(rt());

    pressClassic("inapppurchase/card/pack/scroller/group/0/2");
    ASSERT_TRUE(sandbox.dialog());
    sandbox.approve();
    step(3);
    EXPECT_EQ(store.getInt("gold"), 50100);
    EXPECT_EQ(text(part("mainmenu/ups/coin/in")), "50100");
    EXPECT_EQ(text(ui("mainmenu/upper/uppi/gold/txt")), "50,100") << "the home screen under it too";

    pressClassic("inapppurchase/card/pack/scroller/group/1/3");
    ASSERT_TRUE(sandbox.dialog());
    sandbox.cancel();
    step(3);
    EXPECT_EQ(store.getInt("gold"), 50100);
    EXPECT_TRUE(shown(part("inapppurchase/card/pack/notice")));

    pressClassic("inapppurchase/top/pack");
    step(20);
    EXPECT_FALSE(shown(part("inapppurchase")));
    EXPECT_TRUE(shown(part("mainmenu")));

    pressClassic("mainmenu/home");
    step(2);
    eng::send(rt().world.findRoot("home"), eng::Name("PressedButton"), eng::MessageArg{std::string("daily")});
    step(30);
    eng::send(ui("shop/card"), eng::Name("PressedButton"), eng::MessageArg{std::string("1")});
    ASSERT_TRUE(sandbox.dialog());
    sandbox.approve();
    step(3);
    EXPECT_EQ(store.getInt("gold"), 75100);
    EXPECT_EQ(ui("shop/card")->get<game::ShopHeadManager>()->moviehead.get(), ui("shop/card/pack/scroller/group/0/1"))
        << "the home page shows the grant on its pack";
}

}  // namespace
