// The pass carousel of the home screen: the arrows, the backdrops behind the
// rider, the locked passes' names and prices, and the bounds.
#include <string>

#include "engine/anim/animator.h"
#include "engine/ui/ui_elements.h"
#include "game/menus/blurly_manager.h"
#include "tests/menus/home_fixture.h"

namespace {

class Carousel : public menustest::HomeFixture {
protected:
    static constexpr int kMoveFrames = 60;  // the sliding pictures take 0.6 s

    void SetUp() override { openMainMenu(); }

    game::BlurlyManager& carousel() { return *ui("blurly")->get<game::BlurlyManager>(); }
    void move(const char* arrow) {
        tap(std::string("mainmenu/") + arrow);
        ASSERT_TRUE(stepUntil([&] { return !shown(ui("blurly")); }, kMoveFrames + 5)) << "the carousel kept moving";
    }
    // Which backdrop stands behind the rider (-1: none, -2: several).
    int backdrop() {
        int found = -1;
        for (int i = 0; i < 3; ++i)
            if (shown(stage("pass" + std::to_string(i)))) found = found == -1 ? i : -2;
        return found;
    }
    std::string picture() { return sprite(ui("blurly/blurly/0")); }
};

TEST_F(Carousel, TheArrowsWalkThePassesAndStopAtBothEnds) {
    EXPECT_EQ(backdrop(), 0);
    EXPECT_FALSE(shown(ui("mainmenu/lf")));
    EXPECT_TRUE(shown(ui("mainmenu/rh")));

    move("rh");
    EXPECT_EQ(values().partState, 1);
    EXPECT_EQ(carousel().activePart, 1);
    EXPECT_EQ(backdrop(), 1);
    EXPECT_EQ(picture(), "home/pass1");
    EXPECT_TRUE(shown(ui("mainmenu/lf")));
    EXPECT_TRUE(shown(ui("mainmenu/rh")));
    // A locked pass: its price, and the page buttons stay.
    EXPECT_TRUE(shown(ui("mainmenu/pricetag")));
    EXPECT_EQ(text(ui("mainmenu/pricetag/lock/cap")), "KAVARO STATION");
    EXPECT_EQ(text(ui("mainmenu/pricetag/price/cnt")), "15,000");
    EXPECT_EQ(ui("mainmenu/pricetag")->tag(), "1");
    EXPECT_TRUE(shown(ui("mainmenu/downer")));
    EXPECT_TRUE(shown(ui("mainmenu/right")));
    EXPECT_EQ(values().pressedRh, 0);

    move("rh");
    EXPECT_EQ(carousel().activePart, 2);
    EXPECT_EQ(backdrop(), 2);
    EXPECT_EQ(text(ui("mainmenu/pricetag/lock/cap")), "HALLOWEEN TOWN");
    EXPECT_EQ(text(ui("mainmenu/pricetag/price/cnt")), "25,000");
    EXPECT_EQ(ui("mainmenu/pricetag")->tag(), "2");
    EXPECT_EQ(values().pressedRh, 1);
    EXPECT_TRUE(shown(ui("mainmenu/lf")));
    EXPECT_FALSE(shown(ui("mainmenu/rh"))) << "no way past the last pass";

    // A right move sent anyway counts on but changes no picture and stays
    // on the last pass.
    press("rh");
    ASSERT_TRUE(stepUntil([&] { return !shown(ui("blurly")); }, kMoveFrames + 5));
    EXPECT_EQ(values().partState, 3);
    EXPECT_EQ(picture(), "home/pass2");
    EXPECT_EQ(carousel().activePart, 2);
    EXPECT_TRUE(shown(ui("mainmenu/pricetag")));
    EXPECT_FALSE(shown(ui("mainmenu/rh")));
}

TEST_F(Carousel, BackToTheFirstPassTheHomeScreenReturns) {
    move("rh");
    move("lf");
    EXPECT_EQ(values().partState, 0);
    EXPECT_EQ(carousel().activePart, 0);
    EXPECT_EQ(backdrop(), 0);
    EXPECT_EQ(picture(), "home/pass0");
    EXPECT_FALSE(shown(ui("mainmenu/pricetag")));
    EXPECT_TRUE(shown(ui("mainmenu/downer")));
    EXPECT_TRUE(shown(ui("mainmenu/right")));
    EXPECT_FALSE(shown(ui("mainmenu/lf")));
    EXPECT_TRUE(shown(ui("mainmenu/rh")));

    // A left move at the first pass stays there (the arrow is hidden, so
    // only a stray message can ask for it).
    press("lf");
    ASSERT_TRUE(stepUntil([&] { return !shown(ui("blurly")); }, kMoveFrames + 5));
    EXPECT_EQ(values().partState, -1);
    EXPECT_EQ(carousel().activePart, 0);
    EXPECT_EQ(picture(), "home/pass0");
    EXPECT_TRUE(shown(ui("mainmenu/downer")));
    EXPECT_FALSE(shown(ui("mainmenu/lf")));
}

// Play on a locked pass starts no run (it would be the open pass's): the
// button is greyed with a lock and a press shows the price again. Back on
// the open pass Play starts the free run.
TEST_F(Carousel, PlayOnALockedPassShowsItLockedAndStartsNoRun) {
    const auto playColour = [&] { return ui("mainmenu/go")->get<eng::Image>()->color; };
    EXPECT_EQ(playColour(), (eng::Color{1, 1, 1, 1}));
    move("rh");
    EXPECT_NE(playColour(), (eng::Color{1, 1, 1, 1}));
    EXPECT_EQ(sprite(ui("mainmenu/go/icon")), "home/lockbody");
    ui("mainmenu/pricetag")->setLocalScale({0.5f, 0.5f, 1});
    tap("mainmenu/go");
    step(1);
    EXPECT_EQ(rt().sceneIndex(), 0);
    EXPECT_EQ(ui("mainmenu/pricetag")->get<eng::Animator>()->currentState(), eng::Name("none"));
    EXPECT_LT(ui("mainmenu/pricetag")->localScale().x, 1.0f) << "the price pops up again";
    EXPECT_NE(rt().store().getInt("missid"), -1) << "no free run was chosen";

    move("lf");
    EXPECT_EQ(playColour(), (eng::Color{1, 1, 1, 1}));
    EXPECT_EQ(sprite(ui("mainmenu/go/icon")), "textures/icons/play");
    tap("mainmenu/go");
    EXPECT_EQ(rt().store().getInt("missid"), -1);
}

TEST_F(Carousel, TheBackdropChangesWhileThePicturesCoverTheScreen) {
    tap("mainmenu/rh");
    EXPECT_TRUE(shown(ui("blurly")));
    step(10);
    EXPECT_EQ(backdrop(), 0) << "not before the pictures cover the screen";
    EXPECT_FALSE(shown(ui("mainmenu/downer")));
    step(30);
    EXPECT_EQ(backdrop(), 1);
}

}  // namespace
