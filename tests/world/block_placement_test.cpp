// Laying blocks: where a copy goes and what it is called, the random order
// of the templates of each kind, rocket rides and the tutorial blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

#include "tests/world/world_fixture.h"

namespace worldtest {
namespace {

using game::TrackManager;

class BlockPlacement : public WorldTest {};

TEST_F(BlockPlacement, BlockGoesOnTheLanesAtItsX) {
    startCourse();
    // The course root itself moved: the block still lands at world (x, 0, 0)
    // lanes-wise, i.e. road-local (x - road x, 0, -25).
    road_->setLocalPosition({100, 7, 25});
    const int bid = tm().bid;
    spy().log.clear();
    tm().tid = 5;  // not a cycle start
    tm().AddBlock(20000);
    eng::GameObject* b = tm().block(bid);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->parent(), road_);
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_NEAR(b->worldPosition().x, 20000.0f, 0.01f);
    EXPECT_EQ(b->localPosition().y, 0.0f);
    EXPECT_EQ(b->localPosition().z, TrackManager::kBlockZ);
    EXPECT_EQ(tm().bid, bid + 1);
    EXPECT_EQ(spy().log, std::vector<std::string>{"CheckBonusObject"});
    EXPECT_EQ(spy().blocks.back().get(), b);
    EXPECT_GE(templateOf(*b), 8);
    EXPECT_LE(templateOf(*b), 31);
}

TEST_F(BlockPlacement, FirstBlocksOfARunAreBeginnerThenNormal) {
    startCourse();
    ASSERT_EQ(spy().blocks.size(), 2u);
    EXPECT_LE(templateOf(*spy().blocks[0].get()), 7);
    EXPECT_GE(templateOf(*spy().blocks[1].get()), 8);
    EXPECT_LE(templateOf(*spy().blocks[1].get()), 31);
    // A block lies where its segment's "zp" is.
    const eng::GameObject* seg = road_->child("track0");
    EXPECT_NEAR(tm().block(0)->worldPosition().x, static_cast<float>(static_cast<int>(seg->child("zp")->worldPosition().x)), 0.01f);
}

struct DeckCase {
    const char* kind;
    int low, count;
    std::function<void(TrackManager&, int x)> place;
};
void PrintTo(const DeckCase& c, std::ostream* os) { *os << c.kind; }


class Decks : public BlockPlacement, public ::testing::WithParamInterface<DeckCase> {};

// Three rounds of a kind: each round uses every template of the kind exactly
// once, in an order drawn afresh.
TEST_P(Decks, EveryTemplateOfAKindComesOnceBeforeAnyComesAgain) {
    const DeckCase& c = GetParam();
    startCourse();
    tm().tid = 3;
    // The blocks the course laid as it came alive count toward the first round.
    std::vector<int> used;
    for (const eng::ObjRef& b : spy().blocks) {
        const int t = templateOf(*b.get());
        if (t >= c.low && t < c.low + c.count) used.push_back(t);
    }
    while (used.size() < static_cast<std::size_t>(3 * c.count)) {
        c.place(tm(), 30000 + 4000 * tm().bid);
        used.push_back(templateOf(*tm().block(tm().bid - 1)));
    }
    std::vector<std::vector<int>> rounds;
    for (int r = 0; r < 3; ++r)
        rounds.emplace_back(used.begin() + r * c.count, used.begin() + (r + 1) * c.count);
    std::vector<int> all(static_cast<std::size_t>(c.count));
    std::iota(all.begin(), all.end(), c.low);
    for (auto round : rounds) {
        std::sort(round.begin(), round.end());
        EXPECT_EQ(round, all) << c.kind;
    }
    EXPECT_NE(rounds[0], rounds[1]) << c.kind << ": the order is drawn again (seeded, so this is stable)";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Decks,
    ::testing::Values(DeckCase{"beginner", 0, 8, [](TrackManager& m, int x) { m.AddBeginnerBlock(x); }},
                      DeckCase{"normal", 8, 24, [](TrackManager& m, int x) { m.AddBlock(x); }},
                      DeckCase{"entry", 32, 5, [](TrackManager& m, int x) { m.AddTunnelBlock(x, 1); }},
                      DeckCase{"exit", 37, 4, [](TrackManager& m, int x) { m.AddTunnelBlock(x, 2); }},
                      DeckCase{"between", 41, 4, [](TrackManager& m, int x) { m.AddNullTunnel(x); }},
                      DeckCase{"high", 45, 6, [](TrackManager& m, int x) { m.AddHighBlock(x, 2); }}),
    [](const auto& info) { return std::string(info.param.kind); });

TEST_F(BlockPlacement, PermutationsAreDistinctValuesOfTheirRange) {
    startCourse();
    std::array<int, 24> perm{};
    tm().GenerateArray(8, 32, perm);
    std::array<int, 24> sorted = perm;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 24; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], 8 + i);
    // Asking for more values than the range holds leaves the rest empty rather than looping.
    std::array<int, 4> over{};
    tm().GenerateArray(0, 2, over);
    EXPECT_EQ(over[2], -1);
    EXPECT_EQ(over[3], -1);
    EXPECT_EQ(over[0] + over[1], 1);
}

TEST_F(BlockPlacement, RocketStartSwitchesRockyAndHandsTheRideCoinsToTheCourse) {
    startCourse();
    // Find a high template with ride coins, then lay it as a start and as an end.
    const int withCoins = nextHighBlockWithRideCoins();
    ASSERT_GE(withCoins, 0);

    tm().AddHighBlock(40000, 1);
    eng::GameObject* start = tm().block(tm().bid - 1);
    EXPECT_TRUE(start->child("rocky")->activeSelf());
    EXPECT_FALSE(start->child("norocky")->activeSelf());
    EXPECT_EQ(start->child("hCoins"), nullptr);
    eng::GameObject* coins = road_->child("hCoins");
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->activeInHierarchy());
    EXPECT_GT(coins->childCount(), 10u);
    // The coins stay where they were in the block.
    const eng::GameObject* first = coins->children().front();
    const eng::GameObject* inTemplate = tm().blcks[static_cast<std::size_t>(withCoins)].proto->child("hCoins")->children().front();
    EXPECT_NEAR(first->worldPosition().x, 40000 + inTemplate->localPosition().x, 0.01f);
    EXPECT_NEAR(first->worldPosition().z, inTemplate->localPosition().z, 0.01f);
    // The coins outlive the block.
    rt_.world.destroy(start);
    rt_.world.flushDestroyed();
    EXPECT_NE(road_->child("hCoins"), nullptr);

    tm().AddHighBlock(47000, 2);
    eng::GameObject* end = tm().block(tm().bid - 1);
    EXPECT_FALSE(end->child("rocky")->activeSelf());
    EXPECT_TRUE(end->child("norocky")->activeSelf());
    ASSERT_NE(end->child("hCoins"), nullptr);
    EXPECT_FALSE(end->child("hCoins")->activeSelf()) << "an end leaves its ride coins off";
}

TEST_F(BlockPlacement, TutorialBlocksAreLaidEndToEnd) {
    startCourse();
    const int before = static_cast<int>(road_->childCount());
    eng::send(road_, eng::Name("CreaTuts"));
    EXPECT_EQ(tm().bid, 2);
    EXPECT_EQ(tm().bpos, 6400.0f);
    EXPECT_EQ(static_cast<int>(road_->childCount()), before + 2);
    const eng::GameObject* t0 = road_->children()[road_->childCount() - 2];
    const eng::GameObject* t1 = road_->children().back();
    EXPECT_EQ(t0->name(), "broo0");
    EXPECT_EQ(t1->name(), "broo1");
    EXPECT_EQ(t0->localPosition(), (eng::Vec3{0, 0, -4}));
    EXPECT_EQ(t1->localPosition(), (eng::Vec3{3200, 0, -4}));
    EXPECT_TRUE(t0->activeInHierarchy());
    EXPECT_EQ(signature(*t0), signature(*rt_.resources.prefab("blocks/tut0")));
    EXPECT_EQ(signature(*t1), signature(*rt_.resources.prefab("blocks/tut1")));
}

}  // namespace
}  // namespace worldtest
