// The street down the road as the run's camera sees it, drawn by the window
// frontend: two rails in each of the three lanes, and the road's asphalt one
// colour along its length, across the joint where the start road meets the
// first course segment (no dark bands across the road).
#include <gtest/gtest.h>

#include <algorithm>

#include "run_window_fixture.h"

namespace {

using fetest::Rgb;

class StreetScreenshotTest : public fetest::RunWindowFixture {
protected:
    eng::Vec3 rider() { return rt().world.find("rider/h/v/s/chr")->worldPosition(); }

    // The brightest pixel (sum of its channels) on the picture's row through a
    // world point, within `reach` pixels either side of where it lands.
    int brightestNear(eng::Vec3 world, int reach) {
        int x = 0, y = 0;
        EXPECT_TRUE(project(world, x, y));
        int best = 0;
        for (int dx = -reach; dx <= reach; ++dx) {
            const Rgb p = at(x + dx, y);
            best = std::max(best, p.r + p.g + p.b);
        }
        return best;
    }
};

TEST_F(StreetScreenshotTest, EachLaneHasTwoRailsBrighterThanTheRoadBetweenThem) {
    openRun("lanerider-street-");
    rt().input.setScreenSize(width_, height_);
    steps(2);
    shoot("rails");
    // 300 ahead of the rider: above its head on the picture, before the first block.
    const float ahead = rider().x + 300;
    for (float lane : {-30.0f, 0.0f, 30.0f}) {
        const int between = brightestNear({ahead, 0, lane}, 1);
        for (float side : {-6.0f, 6.0f})
            EXPECT_GT(brightestNear({ahead, 1.4f, lane + side}, 3), between + 90)
                << "no rail at z " << lane + side << " in the lane at z " << lane;
    }
}

TEST_F(StreetScreenshotTest, TheRoadKeepsOneColourAcrossTheJointOfTwoRoadPieces) {
    // Full quality: the road drawn with its patterned look, not the plain one.
    store_.setInt("qlty", 1);
    openRun("lanerider-street-");
    rt().input.setScreenSize(width_, height_);
    // The word strip of the run's start lies over the road far ahead.
    if (eng::GameObject* strip = rt().world.findRoot("hud")->find("wordstrip")) strip->setActive(false);
    steps(30);
    shoot("joint");
    const float joint = 4400;  // the start road's end, the first segment's start
    ASSERT_GT(joint - rider().x, 100) << "the joint is ahead on the picture";
    // The asphalt strips beyond the outer rails, clear of sleepers, lane lines
    // and anything standing in a lane, near enough that a pattern across the
    // road is not yet blurred to its average: 400 of road round the joint.
    for (float z : {-45.5f, 45.5f}) {
        Rgb low{255, 255, 255}, high{0, 0, 0};
        for (float x = joint - 150; x <= joint + 250; x += 4) {
            int px = 0, py = 0;
            ASSERT_TRUE(project({x, 0, z}, px, py));
            const Rgb p = at(px, py);
            low = {std::min(low.r, p.r), std::min(low.g, p.g), std::min(low.b, p.b)};
            high = {std::max(high.r, p.r), std::max(high.g, p.g), std::max(high.b, p.b)};
        }
        EXPECT_LT(high.r - low.r, 8) << "the road at z " << z << " changes colour along its length";
        EXPECT_LT(high.g - low.g, 8) << "the road at z " << z;
        EXPECT_LT(high.b - low.b, 8) << "the road at z " << z;
        EXPECT_LT(std::abs(low.r - low.b), 40) << "the strip at z " << z << " is grey road";
    }
}

}  // namespace
