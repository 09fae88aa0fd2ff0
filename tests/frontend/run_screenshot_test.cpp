// The run as a player sees it, drawn by the window frontend with SDL's
// offscreen driver: at the start, after a lane change and right after a
// crash the picture shows sky above, road below, and the rider where the
// camera puts it; half a second after the crash the continue offer covers it.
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
        rt().input.setScreenSize(kWidth, kHeight);
    }

    eng::GameObject* scooter() { return rt().world.find("rider/h/v/s/chr"); }

    // The first rider of a fresh profile wears red on a red scooter: red
    // where the camera puts the rider's body.
    void expectRiderDrawn(const char* moment) {
        const eng::Vec3 body = scooter()->worldPosition() + eng::Vec3{0, 14, 0};
        int x = 0, y = 0;
        ASSERT_TRUE(project(body, x, y)) << moment;
        EXPECT_GT(x, kWidth / 4) << moment;
        EXPECT_LT(x, kWidth * 3 / 4) << moment;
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
        for (int x : {kWidth * 2 / 5, kWidth / 2, kWidth * 3 / 5}) {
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
    const eng::Rect r = rt().ui.rectOf(*offer, kWidth, kHeight);
    ASSERT_GT(r.w, 50);
    int dark = 0, samples = 0;
    for (float fy = 0.3f; fy <= 0.7f; fy += 0.1f)
        for (float fx = 0.1f; fx <= 0.9f; fx += 0.2f) {
            const Rgb p = at(static_cast<int>(r.x + r.w * fx), static_cast<int>(kHeight - (r.y + r.h * fy)));
            ++samples;
            if (p.r + p.g + p.b < 260) ++dark;
        }
    EXPECT_GE(dark * 2, samples) << "the offer's panel at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
}

}  // namespace
