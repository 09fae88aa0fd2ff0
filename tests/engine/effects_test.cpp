// The feedback effects: the particle pool keeps its bound and lets the dead
// go, emitters answer their own effect's name and a steady stream of bursts
// allocates nothing; the shake and the flash fade out, and reduced motion
// stops them and the speed lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/fx/particle_emitter.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/allocation_count.h"

namespace enginetest {
namespace {

constexpr std::size_t kBound = eng::ParticlePool::kCapacity;
constexpr float kFrame = 1.0f / 60.0f;

TEST(ParticlePool, HoldsItsBoundAndLetsTheDeadGo) {
    eng::ParticlePool pool;
    for (std::size_t i = 0; i < kBound + 20; ++i)
        if (eng::Particle* p = pool.spawn()) p->life = i % 2 ? 0.1f : 1.0f;
    EXPECT_EQ(pool.size(), kBound);
    EXPECT_EQ(pool.dropped(), 20u);
    pool.step(0.2f);
    ASSERT_EQ(pool.size(), kBound / 2) << "the short-lived are gone";
    for (std::size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(pool[i].life, 1.0f) << i;
    EXPECT_NE(pool.spawn(), nullptr) << "room again";
    pool.step(1.0f);
    EXPECT_EQ(pool.size(), 0u);
}

class EffectsTest : public EngineTest {
protected:
    eng::ParticleEmitter* emitter(eng::GameObject* o, const char* effect, int count) {
        auto* e = o->add<eng::ParticleEmitter>();
        e->effect = effect;
        e->count = count;
        return e;
    }
    std::size_t live() const { return rt_.effects.particles.size(); }
};

TEST_F(EffectsTest, EmitSetsOffTheEmitterOfThatNameOrAllWithNone) {
    eng::GameObject* o = rt_.world.create("rider");
    emitter(o, "coin", 3);
    emitter(o, "dust", 5);
    eng::send(o, eng::Name("Emit"), eng::MessageArg{std::string("dust")});
    EXPECT_EQ(live(), 5u);
    eng::send(o, eng::Name("Emit"), eng::MessageArg{std::string("smoke")});
    EXPECT_EQ(live(), 5u) << "no emitter of that name";
    eng::send(o, eng::Name("Emit"), eng::MessageArg{std::string()});
    EXPECT_EQ(live(), 13u);
}

TEST_F(EffectsTest, SteadyBurstsStayInTheBoundAndAllocateNothing) {
    eng::GameObject* o = rt_.world.create("rider");
    eng::ParticleEmitter* e = emitter(o, "crash", 40);
    e->life = 0.5f;
    // Warm up: the pool fills to its bound, the components start.
    for (int i = 0; i < 30; ++i) {
        e->burst();
        rt_.step();
    }
    const long allocations = testsupport::allocationsDuring([&] {
        for (int i = 0; i < 120; ++i) {
            o->setLocalPosition({static_cast<float>(i) * 11, 0, 0});
            e->burst();
            eng::send(o, eng::Name("Emit"), eng::MessageArg{std::string("crash")});
            rt_.step();
        }
    });
    EXPECT_EQ(allocations, 0);
    EXPECT_LE(live(), kBound);
    EXPECT_GT(live(), kBound / 2);
    EXPECT_GT(rt_.effects.particles.dropped(), 0u) << "the bursts met the bound";
    // A scene load clears them.
    eng::DataError err;
    ASSERT_TRUE(rt_.boot(err)) << err.str();
    ASSERT_TRUE(rt_.loadSceneNow(0, err)) << err.str();
    EXPECT_EQ(live(), 0u);
}

float length(eng::Vec3 v) { return std::sqrt(eng::dot(v, v)); }

TEST(Effects, TheShakeAndTheFlashFadeOut) {
    eng::Effects fx;
    fx.shake(4, 0.3f);
    fx.flash(0.3f);
    fx.step(kFrame);
    EXPECT_GT(length(fx.shakeOffset()), 0.0f);
    EXPECT_LE(length(fx.shakeOffset()), 4 * std::sqrt(3.0f));
    EXPECT_GT(fx.flashAlpha(), 0.5f);
    for (int i = 0; i < 18; ++i) fx.step(kFrame);
    EXPECT_EQ(fx.shakeOffset(), (eng::Vec3{}));
    EXPECT_EQ(fx.flashAlpha(), 0.0f);
}

TEST(Effects, ReducedMotionStopsTheShakeTheFlashAndTheSpeedLines) {
    eng::Effects fx;
    fx.wantSpeedLines(true);
    for (int i = 0; i < 30; ++i) fx.step(kFrame);
    EXPECT_EQ(fx.speedLines(), 1.0f);
    fx.shake(4, 1);
    fx.step(kFrame);
    ASSERT_GT(length(fx.shakeOffset()), 0.0f);
    // Turned on in the middle of a shake: it stops at once, and nothing new starts.
    fx.setReduceMotion(true);
    EXPECT_EQ(fx.shakeOffset(), (eng::Vec3{}));
    fx.shake(4, 1);
    fx.flash(1);
    for (int i = 0; i < 5; ++i) {
        fx.step(kFrame);
        EXPECT_EQ(fx.shakeOffset(), (eng::Vec3{}));
        EXPECT_EQ(fx.flashAlpha(), 0.0f);
        EXPECT_EQ(fx.speedLines(), 0.0f);
    }
}

}  // namespace
}  // namespace enginetest
