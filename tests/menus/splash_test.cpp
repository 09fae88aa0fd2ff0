// The title card of the first home opening: its picture fitted to the
// screen's shape, its clip handing over to the main menu, and the 5-second
// fallback when the clip never ends (not while a page is open).
#include "engine/anim/animator.h"
#include "game/menus/splash_scene.h"
#include "tests/menus/home_fixture.h"

namespace {

using game::SplashScene;
using menustest::HomeFixture;

TEST(SplashFit, ThePictureCoversTheScreenShape) {
    const struct {
        float aspect;
        eng::Vec3 expected;
    } cases[] = {{0.5f, {1.125f, 1, 0}}, {0.75f, {1, 0.75f / 0.5625f, 0}}, {0.56f, {2, 3, 4}}, {1.7777f, {1, 1.7777f / 0.5625f, 0}}};
    for (const auto& c : cases) {
        const eng::Vec3 s = SplashScene::fitScale(c.aspect, {2, 3, 4});
        EXPECT_FLOAT_EQ(s.x, c.expected.x) << c.aspect;
        EXPECT_FLOAT_EQ(s.y, c.expected.y) << c.aspect;
        EXPECT_FLOAT_EQ(s.z, c.expected.z) << c.aspect;
    }
}

TEST_F(HomeFixture, TheTitleCardHandsOverToTheMainMenuAtItsEnd) {
    store.setInt("kvbirth", 1);
    openHome();
    EXPECT_TRUE(shown(ui("splash")));
    // The default screen is 16:9: the glow is stretched up to cover it.
    EXPECT_FLOAT_EQ(ui("splash/glow")->localScale().y, 1280.0f / 720.0f / 0.5625f);
    ASSERT_TRUE(stepUntil([&] { return shown(ui("mainmenu")); }, kSplashFrames));
    EXPECT_FALSE(shown(ui("splash")));
    EXPECT_EQ(values().musicState, 1);
}

TEST_F(HomeFixture, ATitleCardThatNeverEndsClosesAfterFiveSeconds) {
    store.setInt("kvbirth", 1);
    openHome();
    ui("splash")->get<eng::Animator>()->setEnabled(false);
    step(60 * 4);
    EXPECT_TRUE(shown(ui("splash")));
    step(60 + 5);
    EXPECT_FALSE(shown(ui("splash")));
    EXPECT_TRUE(shown(ui("mainmenu")));
    EXPECT_EQ(values().splashState, 1);
}

TEST_F(HomeFixture, TheFallbackLeavesTheTitleCardWhileAPageIsOpen) {
    store.setInt("kvbirth", 1);
    openHome();
    ui("splash")->get<eng::Animator>()->setEnabled(false);
    values().pageState = game::UpMenuManager::kShopPage;
    step(60 * 6);
    EXPECT_TRUE(shown(ui("splash")));
}

}  // namespace
