// The autopilot: its idea of the rider follows the real rider frame by frame
// (lanes, jumps, ducks, the poses that refuse keys, a high jump), it rides the
// course without crashing, and a crash is told with what was hit and where.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/playtest/autopilot.h"
#include "app/playtest/bot_session.h"
#include "app/playtest/course_view.h"
#include "app/playtest/crash_report.h"
#include "app/session.h"
#include "engine/anim/animator.h"
#include "engine/physics/volume.h"
#include "engine/runtime.h"
#include "engine/store/memory_store.h"
#include "game/core/class_values.h"
#include "game/rider/char_collider_controller.h"

namespace {

namespace pt = app::playtest;

// The run scene on the game's data with a profile in memory.
std::unique_ptr<app::Session> runScene(eng::MemoryStore& store, std::uint64_t seed, std::string& error) {
    app::SessionConfig sc;
    sc.dataDir = LR_DATA_DIR;
    sc.seed = seed;
    sc.store = &store;
    sc.firstScene = 1;
    return app::Session::create(sc, error);
}

// The run scene with the course's own blocks taken away; a test lays its own.
class RunScene : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        session_ = runScene(store_, 9, error);
        ASSERT_TRUE(session_) << error;
        road_ = rt().world.findRoot("road");
        for (eng::GameObject* b : road_->children())
            if (b->name().rfind("broo", 0) == 0) {
                b->setName("taken away");
                rt().world.destroy(b);
            }
    }

    eng::Runtime& rt() { return session_->rt(); }

    // Lays a template as the course would, `gate` 1 switching on its rocket start.
    eng::GameObject* lay(const std::string& name, float x, int gate = 0) {
        eng::GameObject* b = rt().world.instantiate(*rt().resources.prefab("blocks/" + name), road_);
        b->setName("broo1");
        b->setWorldPosition({x, 0, -25});
        b->setLocalPosition({b->localPosition().x, 0, -25});
        if (gate == 1) b->child("rocky")->setActive(true);
        b->setActive(true);
        return b;
    }

    // Lays a jump ramp in the middle lane, `across` times as wide as a lane's.
    eng::GameObject* kicker(float x, float across = 1) {
        eng::GameObject* k = rt().world.instantiate(*rt().resources.prefab("items/kicker"), road_);
        k->setWorldPosition({x, 0, 0});
        k->setLocalScale({1, 1, across});
        k->setActive(true);
        return k;
    }

    pt::RiderState seen() {
        pt::CourseView v;
        v.look(rt(), 0);
        return v.rider().state;
    }

    eng::MemoryStore store_;
    std::unique_ptr<app::Session> session_;
    eng::GameObject* road_ = nullptr;
};

TEST_F(RunScene, TheRiderModelFollowsTheRealRider) {
    struct Key {
        int frame;
        pt::Action action;
    };
    // Lane moves both ways, a jump, a second jump the pose refuses, a duck
    // cut short by a jump, and a lane move during a duck.
    const std::vector<Key> keys = {{3, pt::Action::Left},  {25, pt::Action::Right}, {45, pt::Action::Right},
                                   {70, pt::Action::Jump}, {90, pt::Action::Jump},  {130, pt::Action::Duck},
                                   {150, pt::Action::Jump}, {200, pt::Action::Duck}, {210, pt::Action::Left}};
    rt().step();
    pt::RiderState model = seen();
    pt::FlightProfile noFlight;
    std::size_t next = 0;
    for (int f = 2; f <= 260; ++f) {
        if (next < keys.size() && keys[next].frame == f) {
            const pt::Action a = keys[next++].action;
            model.press(a);
            switch (a) {
                case pt::Action::Left: rt().input.pressKey(eng::Key::A); break;
                case pt::Action::Right: rt().input.pressKey(eng::Key::D); break;
                case pt::Action::Jump: rt().input.pressKey(eng::Key::W); break;
                case pt::Action::Duck: rt().input.pressKey(eng::Key::S); break;
                case pt::Action::None: break;
            }
        }
        rt().step();
        model.advance(noFlight, pt::VehicleProfile{});
        const pt::RiderState real = seen();
        ASSERT_FLOAT_EQ(model.x, real.x) << "frame " << f;
        ASSERT_NEAR(model.z, real.z, 1e-3) << "frame " << f;
        ASSERT_EQ(model.strip, real.strip) << "frame " << f;
        ASSERT_EQ(model.y, real.y) << "frame " << f;
        ASSERT_EQ(model.colltime, real.colltime) << "frame " << f;
        // The model may think the pose busier than it is, never freer.
        ASSERT_GE(model.jumpLock, real.jumpLock) << "frame " << f;
        ASSERT_GE(model.duckLock, real.duckLock) << "frame " << f;
        if (model.jumpLock > 0 && real.jumpLock == 0) ADD_FAILURE() << "a jump refused for nothing at frame " << f;
    }
}

TEST_F(RunScene, AHighJumpFromAJumpRampGoesAsTheModelSays) {
    // The rider rides onto the ramp in the middle lane.
    kicker(4460);
    pt::CourseView v;
    pt::RiderState model;
    bool flying = false;
    int checked = 0;
    for (int f = 1; f <= 200; ++f) {
        rt().step();
        v.look(rt(), 0);
        const pt::RiderState real = v.rider().state;
        if (!flying) {
            const eng::GameObject* m = rt().world.findRoot("rider")->find("h/v/s/chr/vhr/moto");
            if (m && m->get<eng::Animator>()->currentState() == eng::Name("high")) {
                // The frame of the touch: from here the model flies on its own.
                flying = true;
                model = real;
                model.flight = 0;
            }
            continue;
        }
        model.advance(v.flight(), v.vehicle());
        ASSERT_FLOAT_EQ(model.x, real.x) << "frame " << f;
        ASSERT_NEAR(model.lift, real.lift, 1e-3) << "frame " << f;
        ASSERT_EQ(model.keysTaken(), v.rider().controllable) << "frame " << f;
        ++checked;
        if (model.flight < 0) break;
    }
    EXPECT_TRUE(flying);
    EXPECT_EQ(checked, pt::FlightProfile::kFrames);
}

// Lane keys around a high jump: one just before the ramp, so the jump starts
// half way across and the scooter goes on to its lane in the air, and one on
// the way down, after which the scooter comes down on its own.
TEST_F(RunScene, LaneKeysAroundAHighJumpGoAsTheModelSays) {
    // A ramp across the whole road; nothing else on it.
    const float gate = kicker(4460, 3.7f)->get<eng::Volume>()->worldBox().min.x;
    rt().step();  // the scooter model is built in the first frame
    const eng::GameObject* moto = rt().world.findRoot("rider")->find("h/v/s/chr/vhr/moto");
    ASSERT_NE(moto, nullptr);
    pt::CourseView v;
    pt::RiderState model;
    bool following = false, flying = false, pressedOnTheWayDown = false;
    int crossingInTheAir = 0;
    int f = 2;
    for (; f <= 300; ++f) {
        if (!following) {
            v.look(rt(), 0);
            const pt::RiderState real = v.rider().state;
            if (real.x + pt::RiderModel::kHalfX + 7 * pt::RiderModel::kSpeed >= gate) {
                model = real;
                ASSERT_TRUE(model.press(pt::Action::Left));
                rt().input.pressKey(eng::Key::A);
                following = true;
            }
        } else if (flying && !pressedOnTheWayDown && model.flight == pt::FlightProfile::kControlFrom + 6) {
            ASSERT_TRUE(v.rider().controllable) << "frame " << f;
            ASSERT_TRUE(model.press(pt::Action::Right)) << "frame " << f;
            rt().input.pressKey(eng::Key::D);
            pressedOnTheWayDown = true;
        }
        rt().step();
        if (!following) continue;
        model.advance(v.flight(), v.vehicle());
        v.look(rt(), 0);
        const pt::RiderState real = v.rider().state;
        ASSERT_FLOAT_EQ(model.x, real.x) << "frame " << f;
        ASSERT_NEAR(model.z, real.z, 1e-3) << "frame " << f;
        ASSERT_EQ(model.strip, real.strip) << "frame " << f;
        ASSERT_NEAR(model.lift, real.lift, 1e-3) << "frame " << f;
        if (flying && !model.settled()) ++crossingInTheAir;
        if (!flying && moto->get<eng::Animator>()->currentState() == eng::Name("high")) {
            flying = true;  // the frame of the touch: the jump's frames start with the next
            model.flight = 0;
        }
        if (pressedOnTheWayDown && model.lift == 0 && model.settled()) break;
    }
    ASSERT_TRUE(pressedOnTheWayDown);
    EXPECT_GT(crossingInTheAir, 0);  // the jump did start half way across
    EXPECT_LT(f, 300);
    EXPECT_EQ(model.strip, 0);
    EXPECT_FLOAT_EQ(model.z, 0);
}

TEST_F(RunScene, ACrashIsToldWithTheObstacleItsBlockAndTemplate) {
    // b21 puts full barriers in the left and middle lanes at row 4.
    lay("b21", 4300);
    pt::RunWatch watch;
    rt().addFrameObserver(watch);
    for (int f = 0; f < 300 && watch.crashes() == 0; ++f) rt().step();
    rt().removeFrameObserver(watch);
    ASSERT_EQ(watch.crashes(), 1);
    pt::CrashExplainer explainer;
    const pt::CrashInfo info = explainer.explain(rt());
    EXPECT_EQ(info.obstacle, "wall (engel)");
    EXPECT_EQ(info.block, "broo1");
    EXPECT_EQ(info.blockTemplate, "b21");
    EXPECT_EQ(info.row, 4);
    EXPECT_EQ(info.lane, "middle");
    EXPECT_EQ(info.text(), "wall (engel) in broo1 (b21), row 4, middle lane; rider: middle lane, riding");
}

// The course view does not look into decoration, so nothing it must see
// may sit there: no volume below any decor object of the course.
TEST_F(RunScene, DecorationOnTheCourseHoldsNoVolume) {
    int decor = 0;
    std::vector<std::string> volumes;
    std::function<void(const eng::GameObject&, const std::string&, bool)> walk =
        [&](const eng::GameObject& o, const std::string& path, bool inDecor) {
            const std::string here = path + "/" + o.name();
            if (o.hasTag(pt::kDecorTag)) {
                ++decor;
                inDecor = true;
            }
            if (inDecor && o.get<eng::Volume>()) volumes.push_back(here);
            for (const eng::GameObject* c : o.children()) walk(*c, here, inDecor);
        };
    walk(*road_, "", false);
    EXPECT_GE(decor, 17 * 2);  // at least the two sides of every pool segment
    EXPECT_TRUE(volumes.empty()) << volumes.size() << " volumes in decoration, the first " << volumes.front();
}

TEST(Autopilot, RidesTheCourseAndTakesCoins) {
    eng::MemoryStore store;
    std::string error;
    auto session = runScene(store, 3, error);
    ASSERT_TRUE(session) << error;
    std::ostringstream log;
    pt::AutopilotSettings s;
    s.log = &log;
    pt::Autopilot bot(s);
    session->rt().addFrameObserver(bot);
    constexpr long long kFrames = 5400;  // a minute and a half
    for (long long f = 0; f < kFrames; ++f) session->rt().step();
    const pt::AutopilotStats stats = bot.stats(session->rt());
    EXPECT_TRUE(stats.crashes.empty()) << log.str();
    EXPECT_EQ(stats.runs, 1);
    // Riding all along: at 11 a frame, less the slow high jumps from jump
    // ramps, more on rockets.
    EXPECT_NEAR(stats.distance, kFrames * 11.0, kFrames * 11.0 * 0.1);
    EXPECT_GT(stats.coins, 100);
    EXPECT_GT(stats.framesRiding, kFrames * 9 / 10);
}

// Ten minutes of play: under the sanitizers every block placed and taken
// away, every segment moved on; outside them, memory stays where the first
// minute left it.
TEST(Soak, TenMinutesOfPlayKeepMemorySteady) {
    eng::MemoryStore store;
    std::string error;
    auto session = runScene(store, 1, error);
    ASSERT_TRUE(session) << error;
    pt::Autopilot bot;
    session->rt().addFrameObserver(bot);
    pt::BotRunOptions o;
    o.frames = 36000;
    o.soak = true;
    const pt::BotRun run = pt::playBot(session->rt(), o);
    ASSERT_FALSE(run.failed) << run.failure;
    EXPECT_EQ(run.frames, o.frames);
    EXPECT_EQ(run.samples.size(), 11u);
    EXPECT_TRUE(bot.stats(session->rt()).crashes.empty());
    if (pt::memoryJudged()) {
        EXPECT_TRUE(run.verdict.steady) << "grew by " << run.verdict.growth << " bytes, allowed " << run.verdict.allowed;
    }
}

TEST(Soak, MemoryMayNotGrowAfterTheFirstMinute) {
    pt::BotRunOptions o;
    o.sampleEvery = 100;
    const long long mib = 1 << 20;
    struct Case {
        std::vector<pt::MemorySample> samples;
        bool steady;
    };
    const std::vector<Case> cases = {
        // Filling up during the first minute is fine; a wobble inside 1 MiB too.
        {{{0, 10 * mib}, {100, 80 * mib}, {200, 80 * mib + mib / 2}, {300, 80 * mib}}, true},
        {{{0, 10 * mib}, {100, 80 * mib}, {200, 81 * mib}, {300, 82 * mib}}, false},
        // 2% of a large process is more than 1 MiB.
        {{{0, 10 * mib}, {100, 500 * mib}, {200, 509 * mib}}, true},
        {{{0, 10 * mib}, {100, 500 * mib}, {200, 511 * mib}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(pt::judgeSoak(c.samples, o).steady, c.steady) << c.samples.back().resident;
    EXPECT_GT(pt::residentBytes(), 0);
}

}  // namespace

namespace {

// Runs the autopilot on a course; counts the rides onto roofs and rockets.
struct VehicleRides {
    int roofs = 0;
    int rockets = 0;
};

VehicleRides rideWithTheAutopilot(eng::Runtime& rt, pt::Autopilot& bot, long long frames,
                                  const std::function<bool()>& done = {}) {
    VehicleRides rides;
    rt.addFrameObserver(bot);
    int last = 0;
    for (long long f = 0; f < frames; ++f) {
        rt.step();
        const int v = rt.context<game::ClassValues>().vState;
        if (v != last && v == 2 && last == 1) ++rides.roofs;
        if (v != last && v == 4) ++rides.rockets;
        last = v;
        if (done && done()) break;
    }
    rt.removeFrameObserver(bot);
    return rides;
}

TEST(Autopilot, RidesUpRampsOntoRoofsAndRidesRockets) {
    eng::MemoryStore store;
    std::string error;
    auto session = runScene(store, 5, error);
    ASSERT_TRUE(session) << error;
    std::ostringstream log;
    pt::AutopilotSettings s;
    s.log = &log;
    pt::Autopilot bot(s);
    const VehicleRides rides = rideWithTheAutopilot(session->rt(), bot, 18000);
    EXPECT_TRUE(bot.stats(session->rt()).crashes.empty()) << log.str();
    EXPECT_GT(rides.roofs, 0);
    EXPECT_GT(rides.rockets, 0);
}

// The two ramp missions (17: two jump ramps, 26: three) are met by riding.
class RampMission : public ::testing::TestWithParam<int> {};

TEST_P(RampMission, IsMetByRidingOverJumpRamps) {
    eng::MemoryStore store;
    store.setInt("missid", GetParam());
    std::string error;
    auto session = runScene(store, 2, error);
    ASSERT_TRUE(session) << error;
    eng::Runtime& rt = session->rt();
    rt.step();  // the rider's volume reads its mission as it starts
    const auto* col = rt.world.findRoot("rider")->find("h/v/s/chr/col")->get<game::CharColliderController>();
    ASSERT_EQ(col->mype, 8);
    std::ostringstream log;
    pt::AutopilotSettings s;
    s.log = &log;
    pt::Autopilot bot(s);
    rideWithTheAutopilot(rt, bot, 36000, [&] { return col->ramp >= col->hdf; });
    EXPECT_EQ(col->ramp, col->hdf);
    EXPECT_EQ(rt.context<game::ClassValues>().runtype, -9) << "the mission is complete";
    EXPECT_TRUE(bot.stats(rt).crashes.empty()) << log.str();
}

INSTANTIATE_TEST_SUITE_P(Missions, RampMission, ::testing::Values(17, 26));

}  // namespace
