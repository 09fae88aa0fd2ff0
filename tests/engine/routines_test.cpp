// Timed routines: waits in game seconds, real seconds and frames.
#include "engine/time/routines.h"

#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

// Each coroutine notes the clock's frame number around its waits, so a test can read off when each
// part ran. The values 999 and 12345 are markers, not frames.
class Waiter : public eng::ComponentOf<Waiter> {
public:
    static constexpr const char* kClassName = "Waiter";
    std::vector<std::uint64_t> stamps;  // frame numbers at each step

    // Leaves n + 1 stamps, one before each wait and one after the last: started at frame 0 with n
    // = 3 it gives 0, 1, 2, 3 and then ends.
    eng::Routine frames(int n) {
        for (int i = 0; i < n; ++i) {
            stamps.push_back(rt().clock.frame());
            co_await eng::WaitFrame{};
        }
        stamps.push_back(rt().clock.frame());
    }
    eng::Routine gameSeconds(float s) {
        stamps.push_back(rt().clock.frame());
        co_await eng::WaitSeconds{s};
        stamps.push_back(rt().clock.frame());
    }
    eng::Routine realSeconds(float s) {
        co_await eng::WaitRealSeconds{s};
        stamps.push_back(rt().clock.frame());
    }
    eng::Routine stopsItself() {
        co_await eng::WaitFrame{};
        stamps.push_back(rt().clock.frame());
        object().setActive(false);  // ends this very routine
        stamps.push_back(999);      // still runs to its next wait
        co_await eng::WaitFrame{};
        stamps.push_back(12345);    // never reached
    }
};

class RoutineTest : public EngineTest {
protected:
    Waiter* waiter() {
        // Created on the first call and kept. A call such as start(*waiter(), waiter()->frames(3))
        // therefore names one component twice, whichever argument is evaluated first.
        if (!w_) w_ = rt_.world.create("w")->add<Waiter>();
        return w_;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt_.step();
    }
    Waiter* w_ = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceThenOneStepPerFrame) {
    rt_.routines.start(*waiter(), waiter()->frames(3));
    EXPECT_EQ(waiter()->stamps, (std::vector<std::uint64_t>{0})) << "the part before the first wait runs at once";
    frames(3);
    EXPECT_EQ(waiter()->stamps, (std::vector<std::uint64_t>{0, 1, 2, 3}));
    EXPECT_EQ(rt_.routines.count(), 0u);
}

TEST_F(RoutineTest, TinyWaitIsOneFrame) {
    // The push-back after a crash waits a thousandth of a second per step.
    rt_.routines.start(*waiter(), waiter()->gameSeconds(0.001f));
    frames(1);
    EXPECT_EQ(waiter()->stamps, (std::vector<std::uint64_t>{0, 1}));
}

TEST_F(RoutineTest, GameSecondsStopWithTheTimeScaleRealSecondsGoOn) {
    rt_.routines.start(*waiter(), waiter()->gameSeconds(0.5f));
    Waiter* real = rt_.world.create("r")->add<Waiter>();
    rt_.routines.start(*real, real->realSeconds(0.5f));
    rt_.clock.setTimeScale(0);
    frames(100);
    EXPECT_EQ(waiter()->stamps.size(), 1u) << "paused game time holds the routine";
    // Half a second of real time ends at frame 30, so a step counts as 1/60 s. The 30 steps after
    // the time scale returns to 1 are then just enough for the 0.5 game seconds, of which none had
    // passed.
    EXPECT_EQ(real->stamps, (std::vector<std::uint64_t>{30}));
    rt_.clock.setTimeScale(1);
    frames(30);
    EXPECT_EQ(waiter()->stamps.size(), 2u);
}

TEST_F(RoutineTest, DeactivationAndDeletionEndRoutines) {
    rt_.routines.start(*waiter(), waiter()->frames(100));
    frames(2);
    waiter()->object().setActive(false);
    frames(5);
    // The stamps are 0, 1 and 2; the five frames after the deactivation add none. The count of 0
    // shows that the routine was removed and not merely held.
    EXPECT_EQ(waiter()->stamps.size(), 3u);
    EXPECT_EQ(rt_.routines.count(), 0u);

    Waiter* other = rt_.world.create("o")->add<Waiter>();
    rt_.routines.start(*other, other->frames(100));
    // From here on `other` may dangle, so the checks go through the routine count alone.
    rt_.world.destroy(&other->object());
    frames(3);  // no use of the deleted component
    EXPECT_EQ(rt_.routines.count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayEndItself) {
    rt_.routines.start(*waiter(), waiter()->stopsItself());
    frames(4);
    // The first stamp is 1 because this routine waits before it writes anything.
    EXPECT_EQ(waiter()->stamps, (std::vector<std::uint64_t>{1, 999}));
}

TEST_F(RoutineTest, StopByIdLeavesOthers) {
    const auto a = rt_.routines.start(*waiter(), waiter()->frames(10));
    rt_.routines.start(*waiter(), waiter()->frames(10));
    // Both routines belong to the same component, so only the id tells them apart. No frame runs
    // before the count is read, so the stop must take effect at once.
    rt_.routines.stop(a);
    EXPECT_EQ(rt_.routines.count(), 1u);
}

}  // namespace
}  // namespace enginetest
