// Every obstacle block, and the tutorial road, has a way through for a rider
// with the real clips on the real run scene; a block without one is
// reported with where the search died.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/playtest/block_check.h"
#include "engine/runtime.h"

namespace {

namespace pt = app::playtest;

pt::BlockCheckSettings unguided() {
    pt::BlockCheckSettings s;
    // Keys in a fixed order, not the autopilot's choice: the proof does not
    // lean on the autopilot's idea of the rider.
    s.guided = false;
    return s;
}

TEST(BlockCheck, EveryBlockHasAWayThrough) {
    std::string error;
    const std::vector<pt::BlockCase> cases = pt::allBlockCases(LR_DATA_DIR, error);
    ASSERT_TRUE(error.empty()) << error;
    // 51 templates, the six high ones laid both as a rocket ride's start and
    // end, and the tutorial road.
    ASSERT_EQ(cases.size(), 51u + 6u + 1u);
    pt::BlockCheck check(LR_DATA_DIR, unguided());
    ASSERT_TRUE(check.ready()) << check.error();
    const auto start = std::chrono::steady_clock::now();
    std::string failures;
    long long plays = 0, frames = 0;
    for (const pt::BlockCase& c : cases) {
        const pt::BlockCheckResult r = check.check(c);
        plays += r.trials;
        frames += r.frames;
        if (!r.passable) failures += r.text() + "\n";
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("block check: %zu blocks, %lld plays, %lld frames, %.1f s\n", cases.size(), plays, frames, seconds);
    EXPECT_TRUE(failures.empty()) << failures;
}

TEST(BlockCheck, AWallAcrossTheRoadIsReportedWhereTheSearchDied) {
    pt::BlockCheck check(LR_DATA_DIR, unguided());
    ASSERT_TRUE(check.ready()) << check.error();
    eng::Runtime& rt = check.runtime();
    // A block the boot would refuse: full barriers in all three lanes at x
    // 1000 (row 12), and shields before them in every lane: a shield does
    // not carry the rider through.
    eng::GameObject* block = rt.world.createPrototype("walled");
    const eng::GameObject* wall = rt.resources.prefab("items/barrier_full");
    const eng::GameObject* shield = rt.resources.prefab("items/shield");
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(shield, nullptr);
    for (float z : {-30.0f, 0.0f, 30.0f}) {
        rt.world.copyPrototype(*shield, block)->setLocalPosition({600, 0, z});
        rt.world.copyPrototype(*wall, block)->setLocalPosition({1000, 0, z});
    }
    rt.resources.addPrefab("test/walled", block);

    const pt::BlockCheckResult r = check.check({"walled", {"test/walled"}, 0, false, "walled.blocks", 3});
    EXPECT_FALSE(r.passable);
    EXPECT_FALSE(r.gaveUp);
    EXPECT_GT(r.trials, 5) << "every lane and key should have been tried";
    EXPECT_GE(r.furthestRow, 11);
    EXPECT_LE(r.furthestRow, 12);
    EXPECT_NE(r.lastCrash.find("wall (engel) in broo1"), std::string::npos) << r.lastCrash;
    EXPECT_EQ(r.text().rfind("walled.blocks:3: walled: NO WAY THROUGH; the furthest play reached row", 0), 0u) << r.text();
}

TEST(BlockCheck, TheWayFoundGetsThroughAgainAndRidingStraightDoesNot) {
    std::string error;
    const std::vector<pt::BlockCase> cases = pt::allBlockCases(LR_DATA_DIR, error);
    ASSERT_FALSE(cases.empty()) << error;
    // b21: a slalom between full barriers (right, left, then middle) and a jump.
    const pt::BlockCase& slalom = cases[21];
    ASSERT_EQ(slalom.name, "b21");
    pt::BlockCheck check(LR_DATA_DIR, unguided());
    const pt::BlockCheckResult r = check.check(slalom);
    ASSERT_TRUE(r.passable) << r.text();
    EXPECT_GT(r.trials, 1) << "riding straight crashes, so the search must have turned back";
    EXPECT_TRUE(check.replayWay(slalom, r.way));
    EXPECT_FALSE(check.replayWay(slalom, std::vector<pt::Action>(r.way.size(), pt::Action::None)));
}

// The tutorial road is laid as the course lays it (its objects offset from
// its roots): its low barrier and its bar must be jumped and ducked.
TEST(BlockCheck, TheTutorialRoadIsCheckedWhereItsObstaclesStand) {
    std::string error;
    const std::vector<pt::BlockCase> cases = pt::allBlockCases(LR_DATA_DIR, error);
    ASSERT_FALSE(cases.empty()) << error;
    const pt::BlockCase& tutorial = cases.back();
    ASSERT_EQ(tutorial.name, "tut0+tut1");
    pt::BlockCheck check(LR_DATA_DIR, unguided());
    const pt::BlockCheckResult r = check.check(tutorial);
    ASSERT_TRUE(r.passable) << r.text();
    EXPECT_TRUE(check.replayWay(tutorial, r.way));
    EXPECT_FALSE(check.replayWay(tutorial, std::vector<pt::Action>(r.way.size(), pt::Action::None)));
}

}  // namespace
