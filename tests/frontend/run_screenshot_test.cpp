// The run as a player sees it, drawn by the window frontend with SDL's
// offscreen driver: at the start, after a lane change and right after a
// crash the picture shows sky above, road below, and the rider where the
// camera puts it; half a second after the crash the continue offer covers it.
// Upright the same holds, and the HUD's panels are drawn whole, as the home
// counters are.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "game/core/class_values.h"
#include "run_window_fixture.h"

namespace {

using fetest::Rgb;

class RunScreenshotTest : public fetest::RunWindowFixture {
protected:
    void SetUp() override {
        openRun("lanerider-run-");
        rt().input.setScreenSize(width_, height_);
    }

    eng::GameObject* scooter() { return rt().world.find("rider/h/v/s/chr"); }

    // The first rider of a fresh profile wears red on a red scooter: red
    // where the camera puts the rider's body.
    void expectRiderDrawn(const char* moment) {
        const eng::Vec3 body = scooter()->worldPosition() + eng::Vec3{0, 14, 0};
        int x = 0, y = 0;
        ASSERT_TRUE(project(body, x, y)) << moment;
        EXPECT_GT(x, width_ / 4) << moment;
        EXPECT_LT(x, width_ * 3 / 4) << moment;
        int riderLike = 0;
        for (int dy = -4; dy <= 4; dy += 2)
            for (int dx = -4; dx <= 4; dx += 2) {
                const Rgb p = at(x + dx, y + dy);
                if (p.r > p.g + 60 && p.r > p.b + 60) ++riderLike;
            }
        EXPECT_GE(riderLike, 12) << moment << ": the rider is not at (" << x << ", " << y << ")";
    }

    // The road beside the rider: the next lane over, a little ahead.
    Rgb roadNear(eng::Vec3 rider) {
        const float side = rider.z > 15 ? -30.0f : 30.0f;
        int x = 0, y = 0;
        EXPECT_TRUE(project({rider.x + 120, 0.5f, rider.z + side}, x, y));
        return at(x, y);
    }

    void expectSkyAndRoad(const char* moment) {
        // The sky above the road's far end (buildings may stand at the sides).
        for (int x : {width_ * 2 / 5, width_ / 2, width_ * 3 / 5}) {
            const Rgb sky = at(x, 3);
            EXPECT_GT(sky.b, sky.r + 20) << moment << ": sky at x " << x;
        }
        const Rgb road = roadNear(scooter()->worldPosition());
        EXPECT_LT(std::abs(road.r - road.g), 30) << moment << ": the road is grey";
        EXPECT_LT(std::abs(road.g - road.b), 40) << moment << ": the road is grey";
        EXPECT_LT(road.b, road.r + 40) << moment << ": the road is not sky";
    }

};

TEST_F(RunScreenshotTest, TheStartShowsTheRiderOnTheRoad) {
    steps(30);
    shoot("start");
    expectSkyAndRoad("start");
    expectRiderDrawn("start");
}

TEST_F(RunScreenshotTest, ALaneChangeMovesTheRiderToTheRightLane) {
    steps(30);
    rt().input.pressKey(eng::Key::D);
    steps(25);
    EXPECT_NEAR(scooter()->worldPosition().z, 30, 1) << "in the right lane";
    shoot("lane");
    expectSkyAndRoad("lane");
    expectRiderDrawn("lane");
}

TEST_F(RunScreenshotTest, ACrashStopsTheRiderThenTheContinueOfferShows) {
    auto& values = rt().context<game::ClassValues>();
    int frames = 0;
    while (values.runtype != -9 && frames < 3000) {
        rt().step();
        ++frames;
    }
    ASSERT_EQ(values.runtype, -9) << "riding straight on crashes into the first blocks";
    steps(10);
    shoot("crash");
    expectSkyAndRoad("crash");
    expectRiderDrawn("crash");

    steps(40);  // the offer comes half a second after the crash
    eng::GameObject* offer = rt().world.find("hud/continue/items/bg");
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->activeInHierarchy()) << "the continue offer is up";
    shoot("continue");
    // Its panel is drawn where the layout puts it: a dark panel, not the road.
    const eng::Rect r = rt().ui.rectOf(*offer, width_, height_);
    ASSERT_GT(r.w, 50);
    int dark = 0, samples = 0;
    for (float fy = 0.3f; fy <= 0.7f; fy += 0.1f)
        for (float fx = 0.1f; fx <= 0.9f; fx += 0.2f) {
            const Rgb p = at(static_cast<int>(r.x + r.w * fx), static_cast<int>(height_ - (r.y + r.h * fy)));
            ++samples;
            if (p.r + p.g + p.b < 260) ++dark;
        }
    EXPECT_GE(dark * 2, samples) << "the offer's panel at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
}

class UprightRunScreenshotTest : public RunScreenshotTest {
protected:
    void SetUp() override {
        width_ = 360;
        height_ = 640;
        RunScreenshotTest::SetUp();
    }
    // A point of an object's box, by fractions of it (y up), on the picture.
    Rgb inside(const char* path, float fx, float fy) {
        eng::GameObject* o = rt().world.find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) return {};
        const eng::Rect r = rt().ui.rectOf(*o, width_, height_);
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= width_ && r.y + r.h <= height_) << path << " is cut off";
        return at(static_cast<int>(r.x + r.w * fx), static_cast<int>(height_ - (r.y + r.h * fy)));
    }
};

TEST_F(UprightRunScreenshotTest, TheRiderIsOnTheRoadUnderAWholeHud) {
    steps(60);
    shoot("upright");
    expectSkyAndRoad("upright");
    expectRiderDrawn("upright");
    // Upright the camera sees the three lanes whole across the screen, not
    // a road wider than the picture behind a scooter that fills it, and the
    // rider rides below the middle, with the road ahead above.
    const eng::Vec3 rider = scooter()->worldPosition();
    int xl = 0, xr = 0, y = 0, body = 0;
    ASSERT_TRUE(project({rider.x, 0, -30}, xl, y));
    ASSERT_TRUE(project({rider.x, 0, 30}, xr, y));
    ASSERT_TRUE(project(rider + eng::Vec3{0, 14, 0}, y, body));
    const int lane = (xr - xl) / 2;
    EXPECT_GE(xl - lane / 2, 0) << "the left lane's outer edge is on the screen";
    EXPECT_LE(xr + lane / 2, width_) << "the right lane's outer edge is on the screen";
    EXPECT_GE(3 * lane, width_ / 2) << "the three lanes fill most of the width";
    EXPECT_GT(body, height_ * 58 / 100) << "the rider rides low in the picture";
    for (const char* chip : {"hud/onfree/scr", "hud/onfree/gold"}) {
        const Rgb p = inside(chip, 0.55f, 0.85f);
        EXPECT_LT(p.r, 70) << chip << ": the counters' dark chip";
        EXPECT_GT(p.b, p.r) << chip;
    }
    const Rgb badge = inside("hud/onfree/scr/mltp", 0.12f, 0.5f);
    EXPECT_GT(badge.r, 200) << "the multiplier badge is orange";
    EXPECT_LT(badge.b, 110);
    const Rgb pause = inside("hud/onfree/ps", 0.5f, 0.85f);
    EXPECT_GT(pause.r + pause.g + pause.b, 600) << "the pause button is whole and white";
}

}  // namespace
