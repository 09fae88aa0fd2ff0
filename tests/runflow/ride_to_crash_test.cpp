// A whole run on the real course with no input: the rider rides into the
// first obstacle in its lane, the run state controller hears of it and the
// ride ends there.
#include <gtest/gtest.h>

#include <vector>

#include "game/rider/char_collider_controller.h"
#include "game/rider/speed_manager.h"
#include "game/rider/touch_controller.h"
#include "game/runflow/game_camera_manager.h"
#include "tests/rider/run_fixture.h"

namespace runflowtest {
namespace {

using ridertest::MessageSpy;

class RideToCrash : public ridertest::RunFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RideToCrash, CrashesInTheFirstBlocksAndStops) {
    seed = static_cast<std::uint64_t>(GetParam());
    startRun(/*keepCourse=*/true);
    ASSERT_NE(rt().world.findRoot("road"), nullptr);
    MessageSpy& cam = spyOn(camera());
    int frames = 0;
    for (; frames < 1200 && values().runtype != -9; ++frames) step();
    ASSERT_EQ(values().runtype, -9) << "no crash in " << frames << " frames, at x " << riderX();
    EXPECT_GT(riderX(), 4400) << "the first segment starts at 4400";

    ASSERT_EQ(cam.count("GameFailed"), 1);
    const int pizzas = collider()->get<game::CharColliderController>()->pie;
    EXPECT_EQ(cam.arrays[0], (std::vector<int>{values().point, values().collect, pizzas}));
    auto* manager = camera()->get<game::GameCameraManager>();
    EXPECT_EQ(manager->scid, 1);
    EXPECT_EQ(manager->infos, cam.arrays[0]);
    EXPECT_EQ(rider()->get<game::TouchController>()->gameState, -1);
    EXPECT_EQ(rider()->get<game::SpeedManager>()->state, -1);

    step(30);  // the throw-back is over
    const float stopped = riderX();
    const int score = values().point;
    step(120);
    EXPECT_FLOAT_EQ(riderX(), stopped);
    EXPECT_EQ(values().point, score);
    EXPECT_EQ(cam.count("GameFailed"), 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RideToCrash, ::testing::Values(1, 2, 5, 7, 11));

}  // namespace
}  // namespace runflowtest
