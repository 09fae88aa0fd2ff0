// The new menu screens as a player sees them, in landscape and portrait,
// drawn by the window frontend with SDL's offscreen driver: the coin-pack
// tab of the home shop page (the bonus offer's golden card, the packs' blue
// cards, the sandbox store's dialog over them), the scooter scene, the shop
// scene's three pages and the classic main menu, each part where the layout
// puts it and inside the screen. The pictures are kept in the test's
// temporary folder (lanerider-menu-*.png) to look at. Also the home's riders
// page, options page and title card, and the classic menu's coin packs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/session.h"
#include "engine/store/memory_store.h"
#include "frontend/frontend.h"
#include "frontend/png_file.h"
#include "frontend_test_support.h"
#include "game/services/store_service.h"
#include "platform/sandbox_store.h"
#include "tests/support/temp_dir.h"

namespace {

using fetest::Rgb;

// Steps a real game session to a chosen screen, has the window frontend draw one frame into a PNG
// and compares the colours of single points with what each part should show. SetUp makes the
// frontend for the screen size under test; a test then fills the store if it needs to, calls
// startIn, moves on by messages or presses, calls shoot and samples. The sampling helpers take the
// box from the live scene but the colour from the last picture, so the scene must not move on
// between shoot and the checks that belong to it.
class MenuScreenshotTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        fetest::useHeadlessSdl();
        std::tie(w_, h_) = GetParam();
        fe::FrontendOptions o;
        o.width = w_;
        o.height = h_;
        // With one frame per run, each call of run in shoot gives one picture and comes back.
        o.frames = 1;
        file_ = dir_.file("shot.png");
        o.screenshot = file_;
        std::string error;
        frontend_ = fe::Frontend::create(o, error);
        ASSERT_TRUE(frontend_) << error;
        store_.setInt("kvbirth", 1);
    }

    // The store is read by a session made here, so values a test wants in it are set before this
    // call. A negative frame count picks the default: startIn(0) steps 240 times, startIn(2) 5
    // times, and startIn(0, 40) exactly 40.
    void startIn(int scene, int frames = -1) {
        app::SessionConfig sc;
        sc.dataDir = fetest::gameData();
        sc.store = &store_;
        sc.firstScene = scene;
        sc.audio = frontend_->audio();
        std::string error;
        session_ = app::Session::create(sc, error);
        ASSERT_TRUE(session_) << error;
        // The same size as the picture and as the one pointIn hands to rectOf, so that boxes and
        // pixels share one scale.
        rt().input.setScreenSize(w_, h_);
        steps(frames >= 0 ? frames : scene == 0 ? 240 : 5);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) rt().step();
    }
    // Presses the button component itself, found by its path, with no pointer position involved.
    // The 40 steps after it give the screen time to change before the next picture or press.
    void press(const std::string& path) {
        eng::GameObject* o = rt().world.find(path);
        ASSERT_NE(o, nullptr) << path;
        o->get<eng::Button>()->press();
        steps(40);
    }
    eng::Runtime& rt() { return session_->rt(); }
    void shoot(const std::string& moment) {
        // The frontend writes to the same file for each shot. With the old one gone, a run that
        // writes nothing fails at the read below instead of passing on the previous picture.
        std::filesystem::remove(file_);
        ASSERT_EQ(frontend_->run(rt()), 0);
        std::string error;
        ASSERT_TRUE(fe::PngFile::read(file_, shot_, error)) << error;
        // The copy carries the moment and the size, as in lanerider-menu-packs-1280x720.png, so
        // the two orientations do not replace each other. Overwriting is asked for because
        // copy_file otherwise fails on a copy left by an earlier run.
        std::filesystem::copy_file(file_,
                                   ::testing::TempDir() + "/lanerider-menu-" + moment + "-" + std::to_string(w_) + "x" +
                                       std::to_string(h_) + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // A point just inside the left edge of an object's box, halfway up (clear
    // of its captions), checked to be on the screen. Boxes count y from the
    // bottom; the picture's rows from the top.
    Rgb insideOf(const std::string& path) { return pointIn(path, 0.04f, 0.5f); }
    // The colour at (fx, fy) of an object's box (0..1 from its lower left),
    // the box checked to be on the screen.
    Rgb pointIn(const std::string& path, float fx, float fy) {
        // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT; a
        // missing object therefore needs its own way out, with an empty colour.
        eng::GameObject* o = rt().world.find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) return {};
        const eng::Rect r = rt().ui.rectOf(*o, w_, h_);
        // These four checks run on each call, so a test may call insideOf or pointIn and drop the
        // colour just to prove that a box lies on the screen. The half pixel on the right and top
        // allows for rounding in the layout.
        EXPECT_GE(r.x, 0) << path;
        EXPECT_GE(r.y, 0) << path;
        EXPECT_LE(r.x + r.w, w_ + 0.5f) << path;
        EXPECT_LE(r.y + r.h, h_ + 0.5f) << path;
        // On a 1280x720 screen a box at x 100, y 100, 200 wide and 40 high, sampled at (0.04,
        // 0.5), gives x 108 and height 120, which is picture row 720 - 1 - 120 = 599. The clamp
        // keeps the read inside the picture even when a check above has failed, as EXPECT lets the
        // code run on.
        const int x = static_cast<int>(r.x + r.w * fx);
        const int y = h_ - 1 - static_cast<int>(r.y + r.h * fy);
        const std::uint8_t* p = shot_.at(std::clamp(x, 0, w_ - 1), std::clamp(y, 0, h_ - 1));
        return {p[0], p[1], p[2]};
    }

    // Members are destroyed in reverse order, so session_ goes before the frontend whose audio it
    // uses and before the store it points to. Keep it declared after both.
    int w_ = 0, h_ = 0;
    lrtest::TempDir dir_;
    eng::MemoryStore store_;
    std::unique_ptr<fe::Frontend> frontend_;
    std::unique_ptr<app::Session> session_;
    std::string file_;
    fe::Bitmap shot_;
};

TEST_P(MenuScreenshotTest, ThePackTabShowsItsCardsAndTheDialogCoversIt) {
    startIn(0);
    // The page is opened by the message a button would send, with the button's name as its
    // argument, so no press by path is needed.
    eng::send(rt().world.findRoot("home"), eng::Name("PressedButton"), eng::MessageArg{std::string("daily")});
    steps(60);
    shoot("packs");
    const Rgb bonus = insideOf("home/shop/card/pack/scroller/group/bonus/bg");
    EXPECT_GT(bonus.r, 180) << "the bonus offer's card is golden";
    EXPECT_GT(bonus.g, 120);
    EXPECT_LT(bonus.b, 140);
    for (const char* pack : {"0/1", "0/2", "1/3", "1/4", "1/5"}) {
        const Rgb card = insideOf(std::string("home/shop/card/pack/scroller/group/") + pack + "/head");
        // Compared with red rather than with a fixed value, so the shade of the card may vary as
        // long as blue leads by more than 20.
        EXPECT_GT(card.b, card.r + 20) << pack << ": the pack's card is blue";
    }
    eng::send(rt().world.find("home/shop/card"), eng::Name("PressedButton"), eng::MessageArg{std::string("1")});
    for (int i = 0; i < 3; ++i) rt().step();
    // Stops the test here if the dialog did not open, as the picture and the colour below would
    // say nothing without it.
    ASSERT_TRUE(game::sandboxStore(rt())->dialog());
    shoot("dialog");
    const Rgb box = insideOf("kvinapp/sandbox/panel/box/question");
    EXPECT_LT(box.r, 90) << "the dialog's dark card lies over the golden bonus card";
}

TEST_P(MenuScreenshotTest, TheScooterSceneShowsTheScooterAndItsPlate) {
    startIn(2);
    shoot("scooters");
    const Rgb plate = insideOf("canvas/left");
    EXPECT_LT(plate.r, 90) << "the name plate is dark blue";
    EXPECT_GT(plate.b, plate.r);
    const Rgb price = insideOf("canvas/left/price");
    EXPECT_GT(price.g, price.r + 40) << "the price button is green";
    press("canvas/rh");
    shoot("scooters-next");
    // Read from the live scene after the press and its 40 steps, because a picture's text cannot
    // be compared as a string.
    EXPECT_EQ(rt().world.find("canvas/left/name")->get<eng::Text>()->text, "SWEETY GIRL");
}

TEST_P(MenuScreenshotTest, TheShopSceneShowsEachPage) {
    startIn(3);
    steps(30);
    shoot("shopscene-boosts");
    // This page is the one the scene opens with, so no tab is pressed first. The test has stored
    // nothing but kvbirth, and the segment is expected to be empty.
    const Rgb segment = insideOf("shopscene/items/boosts/e1/0");
    EXPECT_GT(segment.b, segment.r + 20) << "an empty bar segment is dark blue";
    const Rgb lit = insideOf("shopscene/downs/boost/head");
    EXPECT_GT(lit.b, 150) << "the boosters tab is lit";
    press("shopscene/downs/coins");
    shoot("shopscene-coins");
    const Rgb video = insideOf("shopscene/coins/cards/c1");
    // Purple is taken as red and blue each leading green by more than 20, so neither a plain red
    // nor a plain blue card passes.
    EXPECT_GT(video.r, video.g + 20) << "the video cards are purple";
    EXPECT_GT(video.b, video.g + 20);
    press("shopscene/downs/shop");
    shoot("shopscene-store");
    const Rgb bonus = insideOf("shopscene/shop/pack/scroller/group/bonus/bg");
    EXPECT_GT(bonus.r, 180) << "the bonus offer's card is golden";
}

TEST_P(MenuScreenshotTest, TheClassicMenuShowsItsThreeBigButtons) {
    store_.setInt("lan", 7);
    startIn(0);
    press("home/mainmenu/menu");
    // Together with the 40 steps inside press, the menu has 240 steps to settle before the
    // picture.
    steps(200);
    shoot("classic");
    const Rgb missions = insideOf("classic/mainmenu/downs/mmode/in");
    EXPECT_GT(missions.r, missions.b + 60) << "the mission map button is red";
    const Rgb scooters = insideOf("classic/mainmenu/downs/chars/in");
    EXPECT_GT(scooters.b, scooters.r + 60) << "the scooter button is blue";
    // Sampled low in the middle of the icon, where the coin's gold is expected, instead of at the
    // usual point near the left edge.
    const Rgb packs = pointIn("classic/mainmenu/ups/inapp/head/icon", 0.5f, 0.3f);
    EXPECT_GT(packs.r, 200) << "the coin packs button shows its gold coin";
    EXPECT_LT(packs.b, 140);
    // Only the box check matters here; the colour is dropped.
    insideOf("classic/mainmenu/head");
}

TEST_P(MenuScreenshotTest, TheBoostersTabShowsItsFourRowsWithItsTabLit) {
    startIn(0);
    eng::send(rt().world.findRoot("home"), eng::Name("PressedButton"), eng::MessageArg{std::string("daily")});
    // The page gets 40 steps before the second message, which goes to the card inside it and not
    // to the home object.
    steps(40);
    eng::send(rt().world.find("home/shop/card"), eng::Name("PressedButton"), eng::MessageArg{std::string("boost")});
    steps(60);
    shoot("boosters");
    const Rgb tab = pointIn("home/shop/card/downbar/boost/head", 0.2f, 0.5f);
    EXPECT_GT(tab.r, 200) << "the boosters tab is lit orange";
    EXPECT_LT(tab.b, 120);
    // The tab not chosen is checked as well, so a bar with both tabs lit would fail.
    const Rgb other = pointIn("home/shop/card/downbar/shp/head", 0.2f, 0.5f);
    EXPECT_GT(other.b, other.r) << "the packs tab is dark blue";
    for (const char* row : {"0", "1", "2", "3"}) insideOf(std::string("home/shop/card/boost/items/") + row);
}

TEST_P(MenuScreenshotTest, TheClassicMenuLaysItsCoinPacksOverItself) {
    startIn(0);
    press("home/mainmenu/menu");
    steps(200);
    press("classic/mainmenu/ups/inapp");
    shoot("classic-packs");
    const Rgb bonus = insideOf("classic/inapppurchase/card/pack/scroller/group/bonus/bg");
    EXPECT_GT(bonus.r, 180) << "the bonus offer's card is golden";
    EXPECT_LT(bonus.b, 140);
    const Rgb close = pointIn("classic/inapppurchase/top/pack", 0.25f, 0.5f);
    EXPECT_GT(close.r, close.g + 80) << "the close button is red";
}

TEST_P(MenuScreenshotTest, TheRidersPageShowsItsButtonsAndIconBar) {
    // Twelve flags with the first two set: the rider shown at first is the chosen one, with a
    // golden button, and the one after the press is owned but not chosen, so its button must be
    // green.
    store_.setString("statechars", "1;1;0;0;0;0;0;0;0;0;0;0;");
    startIn(0);
    eng::send(rt().world.findRoot("home"), eng::Name("PressedButton"), eng::MessageArg{std::string("celect")});
    steps(90);
    shoot("riders");
    const Rgb selected = pointIn("home/charselect/pricebox/price", 0.12f, 0.5f);
    EXPECT_GT(selected.r, 200) << "the chosen rider's button is golden";
    EXPECT_LT(selected.b, 120);
    insideOf("home/charselect/charbar/ch0");
    insideOf("home/charselect/card/cswex");
    press("home/charselect/rh");
    steps(40);
    shoot("riders-locked");
    EXPECT_EQ(rt().world.find("home/charselect/on/name")->get<eng::Text>()->text, "SKULL GIRL");
    const Rgb select = pointIn("home/charselect/pricebox/price", 0.12f, 0.5f);
    EXPECT_GT(select.g, select.r + 40) << "an owned rider's button is green";
}

TEST_P(MenuScreenshotTest, TheOptionsPageShowsItsSwitchesOnAndOff) {
    // With 1 stored here the sound switch is expected off, while music, for which nothing is
    // stored, is expected on. One picture thus covers both states.
    store_.setInt("Fx", 1);
    startIn(0);
    eng::send(rt().world.findRoot("home"), eng::Name("PressedButton"), eng::MessageArg{std::string("ops")});
    steps(60);
    shoot("options");
    const Rgb music = pointIn("home/options/card/opps/bgon/msc", 0.25f, 0.5f);
    EXPECT_GT(music.g, music.r + 40) << "music on: a green switch";
    const Rgb sound = pointIn("home/options/card/opps/bgon/sounds", 0.25f, 0.5f);
    // The same margin of 40 parts the two states: green must lead red by more than that when on,
    // and the two must lie closer than that when off.
    EXPECT_LT(std::abs(sound.g - sound.r), 40) << "sound off: a grey switch";
}

TEST_P(MenuScreenshotTest, TheTitleCardFillsTheScreen) {
    // Only 40 steps instead of the usual 240, so that the title card is still up when the picture
    // is taken.
    startIn(0, 40);
    shoot("splash");
    // If the card spans 1280x720, this is the point 25 from the left and 14 from the bottom, row
    // 705 of the picture. A card that stopped short of the screen's edges would show something
    // else nearby only if its box were wrong, so the colour and the box are checked together.
    const Rgb corner = pointIn("home/splash", 0.02f, 0.02f);
    EXPECT_GT(corner.b, corner.r + 30) << "the card's blue reaches the corner";
    insideOf("home/splash/logo");
}

// Escape on the home screen puts the question before leaving over it, in
// the player's language; Escape again takes it away.
TEST_P(MenuScreenshotTest, EscapeOnTheHomeScreenAsksBeforeLeaving) {
    // Language 5 is the one whose title is compared with the Russian text below.
    store_.setInt("lan", 5);
    startIn(0);
    steps(60);
    rt().input.pressKey(eng::Key::Escape);
    steps(20);
    shoot("quit");
    EXPECT_EQ(rt().world.find("home/quit/card/title")->get<eng::Text>()->text, "Выйти из игры?");
    const Rgb card = insideOf("home/quit/card");
    EXPECT_GT(card.b, card.r + 20) << "the question's blue card lies over the home screen";
    const Rgb no = insideOf("home/quit/card/quitno");
    EXPECT_GT(no.g, no.r + 40) << "No is green";
    rt().input.pressKey(eng::Key::Escape);
    steps(1);
    // The question stays in the scene and is only switched off, so it can still be found by its
    // path; one step is enough for the key to be handled.
    EXPECT_FALSE(rt().world.find("home/quit")->activeInHierarchy());
}

// Each test runs once per pair, width first, as SetUp unpacks it.
INSTANTIATE_TEST_SUITE_P(LandscapeAndPortrait, MenuScreenshotTest,
                         ::testing::Values(std::make_pair(1280, 720), std::make_pair(720, 1280)));

}  // namespace
