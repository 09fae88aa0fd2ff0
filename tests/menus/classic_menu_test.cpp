// The classic main menu over the home scene: its captions, pictures and
// counters in the player's language, the multiplier repaired to 1, the
// very tall screen, its buttons to the other scenes and its panels, the
// launch page once per process and its 4-second check.
#include <string>

#include "engine/anim/animator.h"
#include "game/menus/classic/main_scene_manager.h"
#include "tests/menus/home_fixture.h"

namespace {

using menustest::HomeFixture;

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
    // The home screen chose today's word as it opened.
    ASSERT_FALSE(store.getString("wordofday").empty());
    EXPECT_EQ(text(part("dailytask/card/word")), store.getString("wordofday"));
    pressClassic("dailytask/card/dack");
    step(30);
    EXPECT_FALSE(shown(part("dailytask")));
    EXPECT_TRUE(shown(part("mainmenu")));
    // The menu's back button gives the home screen back.
    pressClassic("mainmenu/home");
    step();
    EXPECT_EQ(countRoots("classic"), 0) << "the menu is made afresh each time";
    EXPECT_TRUE(shown(ui("mainmenu")));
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
