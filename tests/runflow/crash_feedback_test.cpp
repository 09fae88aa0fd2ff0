// What a player sees of a crash besides the stop: sparks thrown from the
// rider, the rider thrown off the scooter, a short camera shake and a white
// flash; with reduced motion on (the options page) neither shake nor flash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/rider/run_fixture.h"

namespace runflowtest {
namespace {

struct Seen {
    float shake = 0;  // the farthest the eye was thrown
    float flash = 0;  // the whitest the flash was
};

class CrashFeedback : public ridertest::RunFixture, public ::testing::WithParamInterface<bool> {
protected:
    // Rides straight on into the first obstacle and watches the frames after it.
    Seen rideIntoACrash() {
        startRun(/*keepCourse=*/true);
        for (int frames = 0; frames < 1200 && values().runtype != -9; ++frames) step();
        EXPECT_EQ(values().runtype, -9) << "riding straight on crashes into the first blocks";
        Seen seen;
        for (int i = 0; i < 20; ++i) {
            const eng::Vec3 d = rt().effects.shakeOffset();
            seen.shake = std::max(seen.shake, std::sqrt(eng::dot(d, d)));
            seen.flash = std::max(seen.flash, rt().effects.flashAlpha());
            step();
        }
        return seen;
    }
};

TEST_P(CrashFeedback, SparksAndAFallAlwaysAShakeAndAFlashUnlessMotionIsReduced) {
    const bool reduced = GetParam();
    store.setInt("reduceMotion", reduced ? 1 : 0);
    const Seen seen = rideIntoACrash();
    EXPECT_GT(rt().effects.particles.size(), 0u) << "the crash's sparks";
    EXPECT_EQ(stateOf(character()), "crash");
    if (reduced) {
        EXPECT_EQ(seen.shake, 0.0f);
        EXPECT_EQ(seen.flash, 0.0f);
    } else {
        EXPECT_GT(seen.shake, 0.5f);
        EXPECT_GT(seen.flash, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Motion, CrashFeedback, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Reduced" : "Full"; });

}  // namespace
}  // namespace runflowtest
