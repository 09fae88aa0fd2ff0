// A continue bought with tickets goes on riding: for twenty courses, the
// rider rides with no input until its first crash (on the first ramps and
// roofs among the rest), the player pays for the continue, and the rider
// rides on, back on an upright scooter, under the autopilot for at least
// five seconds without a crash.
#include <gtest/gtest.h>

#include <string>

#include "app/playtest/autopilot.h"
#include "engine/anim/animator.h"
#include "engine/ui/ui_elements.h"
#include "game/rider/speed_manager.h"
#include "tests/support/session_fixture.h"

namespace {

namespace pt = app::playtest;

class ContinueRide : public lrtest::SessionFixture, public ::testing::WithParamInterface<int> {
protected:
    eng::GameObject* ui(const std::string& path) { return rt().world.findRoot("hud")->find(path); }
};

TEST_P(ContinueRide, APaidContinueRidesFiveSecondsWithoutACrash) {
    store.setInt("kvtckt", 50);
    startSession(1, static_cast<std::uint64_t>(GetParam()));
    ASSERT_TRUE(stepUntil([&] { return values().runtype == -9; }, 9000)) << "no crash riding without input";
    const std::string where = "crash at vState " + std::to_string(values().vState);

    eng::GameObject* pay = ui("continue/items/bg/free");
    ASSERT_TRUE(stepUntil([&] { return shown(pay); }, 200)) << "no continue offer";
    pay->get<eng::Button>()->press();
    const auto* speed = rt().world.findRoot("rider")->get<game::SpeedManager>();
    ASSERT_TRUE(stepUntil([&] { return values().runtype == 0 && speed->state >= 0; }, 600)) << "the ride never went on";
    EXPECT_EQ(store.getInt("kvtckt"), 49) << "the first continue costs one ticket";
    // Thrown off in the crash, the rider is back on an upright scooter.
    eng::GameObject* moto = rt().world.findRoot("rider")->find("h/v/s/chr/vhr/moto");
    ASSERT_NE(moto, nullptr);
    EXPECT_FALSE(moto->get<eng::Animator>()->inState("crash")) << where;
    EXPECT_FALSE(moto->find("chr")->get<eng::Animator>()->inState("crash")) << where;

    pt::Autopilot bot;
    rt().addFrameObserver(bot);
    for (int f = 0; f < 300; ++f) {
        step();
        ASSERT_NE(values().runtype, -9) << "crashed again " << f << " frames after the continue (" << where << ")";
    }
    rt().removeFrameObserver(bot);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ContinueRide, ::testing::Range(1, 21));

}  // namespace
