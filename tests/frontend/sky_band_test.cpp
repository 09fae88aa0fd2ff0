// The far roofs are drawn only on the rows skylineRows gives: every pixel
// whose view ray lies in their band of elevations must be on those rows,
// for the cameras the game has (level, looking down at the road, tall
// portrait screens) and none when the band is out of sight.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/sky_band.h"

namespace {

using eng::Vec3;

struct Camera {
    const char* name;
    float pitch;  // degrees, negative looks down
    int width, height;
    float fovY;  // degrees
};

class SkyBandTest : public ::testing::TestWithParam<Camera> {};

TEST_P(SkyBandTest, EveryPixelOfTheBandIsOnTheRowsGiven) {
    const Camera c = GetParam();
    const float p = c.pitch * 3.14159265f / 180;
    const Vec3 forward{std::cos(p), std::sin(p), 0}, up{-std::sin(p), std::cos(p), 0}, right{0, 0, 1};
    const float tanY = std::tan(c.fovY * 3.14159265f / 360), tanX = tanY * c.width / c.height;
    constexpr float kBottom = -0.2f, kTop = 0.082f;
    int low = -1, high = -1;
    fe::skylineRows(forward, right, up, tanX, tanY, c.height, kBottom, kTop, low, high);
    int inBand = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; x += 7) {
            const float px = (2 * (x + 0.5f) / c.width - 1), py = (2 * (y + 0.5f) / c.height - 1);
            const Vec3 dir = forward + right * (px * tanX) + up * (py * tanY);
            const float e = dir.y / dir.length();
            if (e < kBottom || e > kTop) continue;
            ++inBand;
            ASSERT_TRUE(y >= low && y < high)
                << c.name << ": row " << y << " is in the band, the rows given are [" << low << ", " << high << ")";
        }
    if (inBand == 0) {
        EXPECT_EQ(low, high) << c.name << ": no pixel is in the band";
    } else {
        // The band is a strip round the horizon, not the whole screen.
        EXPECT_LT(high - low, c.height) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cameras, SkyBandTest,
                         ::testing::Values(Camera{"level", 0, 1280, 720, 60}, Camera{"the run's", -12, 1280, 720, 60},
                                           Camera{"portrait", -12, 720, 1280, 90},
                                           Camera{"looking up", 25, 1920, 1080, 50},
                                           Camera{"straight down", -90, 1280, 720, 60}));

}  // namespace
