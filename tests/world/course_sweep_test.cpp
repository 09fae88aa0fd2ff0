// The course driven by a stand-in sweeper that rides along it frame by
// frame, with real trigger volumes: segments retire behind it, blocks and
// a rocket ride's coins are deleted once passed, and a steady frame (rays,
// spinning coins, volumes, a segment moved on) allocates nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/world/block_taker.h"
#include "game/world/cechic.h"
#include "tests/support/allocation_count.h"
#include "tests/world/world_fixture.h"

namespace worldtest {
namespace {

class CourseSweep : public WorldTest {
protected:
    // The rider's sweeper (300 behind it, wide across the road) and its
    // forward probe, both carried by a stand-in rider moved by hand.
    void SetUp() override {
        WorldTest::SetUp();
        startCourse();
        rider_ = rt_.world.create("rider");
        rider_->setLocalPosition({3900, 0, 0});
        eng::GameObject* sweeper = rt_.world.create("sweeper", rider_);
        sweeper->setActive(false);
        sweeper->setLocalPosition({-300, 0, 0});
        sweeper->add<game::BlockTaker>();
        auto* v = sweeper->add<eng::Volume>();
        v->size = {40, 200, 400};
        v->body = true;
        sweeper->setActive(true);
        col_ = rt_.world.create("col", rider_);
        col_->setLocalPosition({0, 8, 0});
        col_->add<Spy>();
        eng::GameObject* probe = rt_.world.create("probe", rider_);
        probe->setActive(false);
        probe->setLocalPosition({11, 8, 0});
        probe->add<game::Cechic>()->icol = eng::ObjRef(col_);
        probe->setActive(true);
    }

    void ride(float units) {
        rider_->setLocalPosition(rider_->localPosition() + eng::Vec3{units, 0, 0});
        rt_.step();
    }

    int liveBlocks() const {
        int n = 0;
        for (const eng::GameObject* c : road_->children()) n += c->name().rfind("broo", 0) == 0 ? 1 : 0;
        return n;
    }
    int liveSegments() const {
        int n = 0;
        for (const eng::GameObject* c : road_->children())
            n += c->name().rfind("track", 0) == 0 && c->activeSelf() ? 1 : 0;
        return n;
    }

    eng::GameObject* rider_ = nullptr;
    eng::GameObject* col_ = nullptr;
};

TEST_F(CourseSweep, SegmentsRetireAndBlocksGoBehindTheRider) {
    // Over a cycle and a half. The probe would report crashes into the
    // blocks' obstacles; it is not what this test is about.
    rider_->child("probe")->setActive(false);
    int placedBefore = tm().bid;
    for (int frame = 0; frame < 5000; ++frame) {
        ride(40);
        const float sweeperX = rider_->localPosition().x - 300;
        EXPECT_EQ(liveSegments(), 3) << "frame " << frame;
        // Every live block lies ahead of the sweeper or is being passed.
        for (const eng::GameObject* c : road_->children())
            if (c->name().rfind("broo", 0) == 0) {
                ASSERT_GT(c->worldPosition().x + 3200 + 20, sweeperX) << c->name() << " was not swept";
            }
        ASSERT_LE(liveBlocks(), 2);
    }
    // 200,000 units: about 55 segments, a block on every second one.
    EXPECT_GE(tm().bid - placedBefore, 25);
    EXPECT_EQ(spy().blocks.size(), static_cast<std::size_t>(tm().bid));
    EXPECT_LT(tm().xpos - rider_->localPosition().x, 3 * game::kLongStep + 400);
}

// A rocket ride's coins reach past their block; they stay for the whole
// ride and go once the sweeper has passed the last of them.
TEST_F(CourseSweep, ARocketRidesCoinsGoOnceTheSweeperIsPastThem) {
    rider_->child("probe")->setActive(false);
    const int withCoins = nextHighBlockWithRideCoins();
    ASSERT_GE(withCoins, 0);
    const float blockX = 8000;
    tm().AddHighBlock(static_cast<int>(blockX), 1);
    const eng::ObjRef block(tm().block(tm().bid - 1));
    const eng::ObjRef coins(road_->child("hCoins"));
    ASSERT_TRUE(coins);
    float lastCoinX = 0;
    for (const eng::GameObject* c : coins->children())
        if (c->hasTag("gold")) lastCoinX = std::max(lastCoinX, c->worldPosition().x);
    ASSERT_GT(lastCoinX, blockX + 3200) << "the ride's coins reach past the block";

    bool blockWentFirst = false;
    float sweeperX = 0;
    while (coins && sweeperX < lastCoinX + 400) {
        ride(11);
        sweeperX = rider_->localPosition().x - 300;
        if (coins && !block) blockWentFirst = true;
    }
    EXPECT_TRUE(blockWentFirst) << "the coins outlive their block";
    ASSERT_FALSE(coins) << "the ride's coins are still there with the sweeper at " << sweeperX;
    EXPECT_GT(sweeperX, lastCoinX) << "the coins went before the sweeper passed the last one";
    EXPECT_EQ(road_->child("hCoins"), nullptr);
}

TEST_F(CourseSweep, ASteadyFrameAllocatesNothing) {
    // Warm up: first frames start components and grow buffers.
    for (int i = 0; i < 5; ++i) ride(11);
    ASSERT_LT(rider_->localPosition().x + 51, tm().block(0)->worldPosition().x) << "nothing ahead yet";
    EXPECT_EQ(testsupport::allocationsDuring([&] {
                  for (int i = 0; i < 40; ++i) ride(11);
              }),
              0);
    EXPECT_LT(rider_->localPosition().x + 51, tm().block(0)->worldPosition().x);
    // Retiring a segment switches it off and a pool segment on at the far
    // end: nothing to allocate either, when no block comes with it (every
    // second one). Straight to the track manager: the spy on the course
    // root writes down the messages it sees.
    ASSERT_EQ(tm().tid % 2, 1) << "the next segment gets a block";
    const int oldest = (tm().tid + game::kTrackOrderLength - 3) % game::kTrackOrderLength;
    const std::string retired = "track" + std::to_string(oldest);
    const std::string next = "track" + std::to_string(tm().tid);
    EXPECT_EQ(testsupport::allocationsDuring([&] { tm().JoinTrack(retired); }), 0);
    ASSERT_NE(road_->child(next), nullptr);
    EXPECT_TRUE(road_->child(next)->activeInHierarchy());
    EXPECT_EQ(liveSegments(), 3);
    // The counter does see allocations: laying a block makes a copy.
    EXPECT_GT(testsupport::allocationsDuring([&] { retireOldest(); }), 100);
}

}  // namespace
}  // namespace worldtest
