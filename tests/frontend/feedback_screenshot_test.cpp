// The feedback effects as the window draws them. The frame after a crash
// flashes white (brighter all over than a moment later), unless the player
// reduced motion on the options page, when the two frames are alike; riding
// with the magnet streaks speed lines in from the edges.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/core/class_values.h"
#include "run_window_fixture.h"

namespace {

class CrashFlashShot : public fetest::RunWindowFixture, public ::testing::WithParamInterface<bool> {
protected:
    // The mean of r + g + b over the picture.
    double brightness() const {
        double sum = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::uint8_t* p = shot_.at(x, y);
                sum += p[0] + p[1] + p[2];
            }
        return sum / (kWidth * kHeight);
    }
};

TEST_P(CrashFlashShot, TheHitFlashesUnlessMotionIsReduced) {
    const bool reduced = GetParam();
    store_.setInt("reduceMotion", reduced ? 1 : 0);
    openRun(reduced ? "lanerider-crash-reduced-" : "lanerider-crash-full-");
    auto& values = rt().context<game::ClassValues>();
    for (int frames = 0; values.runtype != -9 && frames < 3000; ++frames) rt().step();
    ASSERT_EQ(values.runtype, -9) << "riding straight on crashes into the first blocks";
    shoot("hit");
    const double hit = brightness();
    steps(20);  // the flash is over; the continue offer is not up yet
    shoot("after");
    const double after = brightness();
    if (reduced) EXPECT_LT(std::abs(hit - after), 20) << "hit " << hit << ", after " << after;
    else EXPECT_GT(hit - after, 150) << "hit " << hit << ", after " << after;
}

INSTANTIATE_TEST_SUITE_P(Motion, CrashFlashShot, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Reduced" : "Full"; });

}  // namespace

namespace {

// Pixels of the left edge (grass and sky, clear of the HUD) that `after`
// shows much brighter than `before`.
int brightened(const fe::Bitmap& before, const fe::Bitmap& after, int width, int height) {
    int n = 0;
    for (int y = height / 6; y < height * 5 / 6; ++y)
        for (int x = 0; x < width / 16; ++x) {
            const std::uint8_t* a = before.at(x, y);
            const std::uint8_t* b = after.at(x, y);
            if (b[0] + b[1] + b[2] > a[0] + a[1] + a[2] + 60) ++n;
        }
    return n;
}

class SpeedLinesShot : public fetest::RunWindowFixture {};

TEST_F(SpeedLinesShot, TheMagnetDrawsSpeedLinesAtTheEdges) {
    openRun("lanerider-speed-");
    steps(30);
    shoot("plain");
    const fe::Bitmap plain = shot_;
    steps(30);
    shoot("plain2");
    EXPECT_LT(brightened(plain, shot_, kWidth, kHeight), 10) << "riding on alone changes little there";
    rt().context<game::ClassValues>().isMagnet = 1;
    steps(30);
    shoot("lines");
    EXPECT_GT(brightened(plain, shot_, kWidth, kHeight), 40) << "white streaks at the edge";
}

}  // namespace
