// The window frontend end to end, with SDL's offscreen driver: the demo
// scene drawn to a picture shows sky above, the road below the camera, and
// its captions where the layout puts them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include <SDL.h>

#include "frontend/frontend.h"
#include "frontend/png_file.h"
#include "frontend/sdl_frontend.h"
#include "frontend_test_support.h"
#include "tests/support/temp_dir.h"

namespace {

using fetest::Rgb;

Rgb pixel(const fe::Bitmap& b, int x, int y) {
    const std::uint8_t* p = b.at(x, y);
    return {p[0], p[1], p[2]};
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override { fetest::useHeadlessSdl(); }

    lrtest::TempDir dir_;

    // Runs the demo scene in a window of w x h and returns the picture of frame `frame`.
    bool shoot(int w, int h, long long frame, fe::Bitmap& picture, eng::Rect& scoreRect) {
        const std::string file = dir_.file("shot.png");  // tests run side by side: one folder each
        std::filesystem::remove(file);
        fe::FrontendOptions o;
        o.width = w;
        o.height = h;
        o.screenshot = file;
        o.frames = frame;
        std::string error;
        auto frontend = fe::Frontend::create(o, error);
        if (!frontend) {
            ADD_FAILURE() << error;
            return false;
        }
        fetest::DemoRuntime demo(frontend->audio());
        EXPECT_EQ(frontend->run(*demo.rt), 0);
        eng::GameObject* label = demo.rt->world.find("canvas/score/label");
        EXPECT_NE(label, nullptr);
        if (label) scoreRect = demo.rt->ui.rectOf(*label, w, h);
        EXPECT_EQ(demo.rt->clock.frame(), static_cast<std::uint64_t>(frame));
        std::string readError;
        const bool ok = fe::PngFile::read(file, picture, readError);
        EXPECT_TRUE(ok) << readError;
        return ok;
    }
};

TEST_F(ScreenshotTest, TheDemoSceneShowsSkyRoadAndCaptions) {
    fe::Bitmap shot;
    eng::Rect score;
    ASSERT_TRUE(shoot(640, 360, 3, shot, score));
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 360);

    // Not blank: many colours.
    std::vector<int> seen;
    for (int y = 0; y < shot.height; y += 7)
        for (int x = 0; x < shot.width; x += 7) {
            const Rgb p = pixel(shot, x, y);
            const int key = (p.r / 16) * 256 + (p.g / 16) * 16 + p.b / 16;
            if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
        }
    EXPECT_GT(seen.size(), 20u);

    // Sky at the top (away from the captions): blue above green and red.
    for (int x : {200, 320, 440}) {
        const Rgb sky = pixel(shot, x, 75);
        EXPECT_GT(sky.b, sky.r + 30) << "x " << x;
        EXPECT_GT(sky.b, sky.g) << "x " << x;
    }
    // The road (magenta in the demo palette) at the bottom middle, beside the button.
    for (int x : {150, 490}) {
        const Rgb road = pixel(shot, x, 340);
        EXPECT_GT(road.r, road.g + 60) << "x " << x;
        EXPECT_GT(road.b, road.g + 40) << "x " << x;
    }
    // The score caption is white on a dark panel: white ink inside its rectangle.
    ASSERT_GT(score.w, 0);
    int white = 0, dark = 0;
    for (int y = static_cast<int>(shot.height - score.y - score.h); y < static_cast<int>(shot.height - score.y); ++y)
        for (int x = static_cast<int>(score.x); x < static_cast<int>(score.x + score.w); ++x) {
            const Rgb p = pixel(shot, x, y);
            if (p.r > 220 && p.g > 220 && p.b > 220) ++white;
            if (p.r < 60 && p.g < 60 && p.b < 70) ++dark;
        }
    EXPECT_GT(white, 100);
    EXPECT_GT(dark, white);
}

SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Events queued before the window runs reach the game in its first frame.
TEST_F(ScreenshotTest, AClickPressesTheButtonFocusPausesAndF12SavesAPicture) {
    const std::string folder = dir_.file("f12");
    fe::FrontendOptions o;
    o.width = 640;
    o.height = 360;
    o.screenshot = dir_.file("last.png");
    o.frames = 2;
    o.screenshotFolder = folder;
    std::string error;
    auto frontend = fe::Frontend::create(o, error);
    ASSERT_TRUE(frontend) << error;
    fetest::DemoRuntime demo(frontend->audio());
    eng::Runtime& rt = *demo.rt;
    // The button's centre in window coordinates (y from the top).
    const eng::Rect r = rt.ui.rectOf(*rt.world.find("canvas/tapper"), 640, 360);
    const int x = static_cast<int>(r.x + r.w / 2), y = 359 - static_cast<int>(r.y + r.h / 2);
    SDL_Event down = mouseButton(SDL_MOUSEBUTTONDOWN, x, y), up = mouseButton(SDL_MOUSEBUTTONUP, x, y);
    SDL_Event lost{}, gained{}, f12{};
    lost.type = gained.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    f12.type = SDL_KEYDOWN;
    f12.key.keysym.scancode = SDL_SCANCODE_F12;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (SDL_Event* e : {&down, &up, &lost, &gained, &gained, &f12}) ASSERT_EQ(SDL_PushEvent(e), 1) << SDL_GetError();

    testing::internal::CaptureStdout();
    EXPECT_EQ(frontend->run(rt), 0);
    const std::string said = testing::internal::GetCapturedStdout();

    EXPECT_EQ(rt.world.find("canvas/tapper")->get<fe::demo::TapCounter>()->taps, 1);
    EXPECT_EQ(rt.world.find("canvas/tapper/caption")->get<eng::Text>()->text, "Taps: 1");
    // Paused once, resumed once: the second "gained" changes nothing.
    EXPECT_EQ(rt.world.find("watcher")->get<fe::demo::PauseWatcher>()->notices, (std::vector<int>{1, 0}));
    std::vector<std::filesystem::path> saved;
    if (std::filesystem::is_directory(folder))
        for (const auto& f : std::filesystem::directory_iterator(folder)) saved.push_back(f.path());
    ASSERT_EQ(saved.size(), 1u) << said;
    EXPECT_EQ(saved[0].extension(), ".png");
    EXPECT_NE(said.find(saved[0].string()), std::string::npos) << said;
    fe::Bitmap picture;
    ASSERT_TRUE(fe::PngFile::read(saved[0].string(), picture, error)) << error;
    EXPECT_EQ(picture.width, 640);
    // Drawn before the swap: the sky is in it, not an empty buffer.
    EXPECT_GT(picture.at(320, 60)[2], 150);
}

TEST_F(ScreenshotTest, TheGamepadFocusIsTheFirstButtonOfTheTopCanvas) {
    fetest::DemoRuntime demo;
    eng::Runtime& rt = *demo.rt;
    std::vector<eng::UiItem> items;
    rt.ui.layout(rt.world, 1280, 720, items);
    eng::Rect r;
    eng::Button* focused = fe::SdlFrontend::focusedButton(rt, items, r);
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->object().name(), "tapper");
    EXPECT_TRUE(fe::SdlFrontend::panelUp(rt, *focused));  // not the run scene: every screen is a panel
    // A tap at its centre presses it, as the south button does.
    rt.input.touchBegin(99, {r.x + r.w / 2, r.y + r.h / 2});
    rt.input.touchEnd(99, {r.x + r.w / 2, r.y + r.h / 2});
    rt.step();
    EXPECT_EQ(focused->object().get<fe::demo::TapCounter>()->taps, 1);
    // A button switched off is no focus.
    focused->interactable = false;
    rt.ui.layout(rt.world, 1280, 720, items);
    EXPECT_EQ(fe::SdlFrontend::focusedButton(rt, items, r), nullptr);
}

}  // namespace

// LeakSanitizer asks for this by name at exit.
extern "C" const char* __lsan_default_suppressions() { return frontendTestLeakSuppressions(); }
