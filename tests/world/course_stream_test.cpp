// Streaming the course: the order tables, where segments go, which kind of
// block each position gets, tunnel columns and the "line" pieces.
#include <gtest/gtest.h>

#include <functional>

#include "tests/world/world_fixture.h"

namespace worldtest {
namespace {

using game::TrackManager;

class CourseStream : public WorldTest {};

// The kind of block each order position gets ('.' for odd positions):
// b beginner, n normal, e tunnel entry, x tunnel exit, w between tunnels,
// 1 and 2 a high block starting and ending a rocket ride.
const char* const kFirstKinds = "b.n.n.n.e.e.x.n.n.n.n.n.n.1.2.n.e.x.";
const char* const kSecondKinds = "b.w.n.n.n.e.x.n.n.n.1.2.n.e.x.n.n.n.";

char kindOfTemplate(int index) {
    if (index < 0) return '?';
    if (index <= 7) return 'b';
    if (index <= 31) return 'n';
    if (index <= 36) return 'e';
    if (index <= 40) return 'x';
    if (index <= 44) return 'w';
    return 'h';
}

TEST_F(CourseStream, RunsAlternateBetweenTheTwoOrders) {
    store_.setInt("bonpiz", 5);
    startCourse();
    EXPECT_EQ(tm().trackArrayId, 0) << "a fresh profile starts with the first order";
    EXPECT_EQ(store_.getInt("trckordr"), 1);
    EXPECT_EQ(store_.getInt("bonpiz"), 0);
    EXPECT_EQ(tm().tra[1], 2);

    rt_.world.destroy(road_);
    rt_.world.flushDestroyed();
    startCourse();
    EXPECT_EQ(tm().trackArrayId, 1);
    EXPECT_EQ(store_.getInt("trckordr"), 0);
    EXPECT_EQ(tm().tra[1], 0);

    rt_.world.destroy(road_);
    rt_.world.flushDestroyed();
    startCourse();
    EXPECT_EQ(tm().trackArrayId, 0);
}

TEST_F(CourseStream, SegmentsFollowOneAnotherByTheirSteps) {
    startCourse();
    const auto x = [&](int pos) { return road_->child("track" + std::to_string(pos))->localPosition(); };
    EXPECT_NEAR(x(0).x, 4400.0f, 0.05f);
    EXPECT_NEAR(x(1).x, 7851.3f, 0.05f);
    EXPECT_NEAR(x(2).x, 11302.6f, 0.05f);
    EXPECT_EQ(road_->child("track3"), nullptr) << "three segments at the start";
    retireOldest();
    EXPECT_NEAR(x(3).x, 14753.9f, 0.05f);
    EXPECT_EQ(x(3).y, 0.0f);
    EXPECT_EQ(x(3).z, 0.0f);
    // Position 3 steps 3773.7 to position 4.
    retireOldest();
    EXPECT_NEAR(x(4).x, 18527.6f, 0.05f);
    EXPECT_FALSE(road_->child("track0")->activeSelf()) << "the retired segment is switched off";
    EXPECT_EQ(road_->child("track0"), tm().pists[0].get());
}

TEST_F(CourseStream, SameSegmentReportedTwicePlacesOneSegment) {
    startCourse();
    eng::send(road_, eng::Name("JoinTrack"), "track0");
    const float xpos = tm().xpos;
    const int tid = tm().tid;
    const int bid = tm().bid;
    eng::send(road_, eng::Name("JoinTrack"), "track0");
    EXPECT_EQ(tm().tid, tid);
    EXPECT_EQ(tm().xpos, xpos);
    EXPECT_EQ(tm().bid, bid);
    EXPECT_EQ(tm().trackName, "track0");
}

const char* const kColumns[] = {"track/pillf", "track/pills", "track/pillt", "track/pillz"};

int columnsOn(const eng::GameObject& segment) {
    int on = 0;
    for (const char* c : kColumns) on += segment.find(c)->activeSelf() ? 1 : 0;
    return on;
}

// Steps the course until position pos has just been placed.
eng::GameObject* placeUpTo(TrackManager& m, eng::GameObject* road, int pos, const std::function<void()>& retire) {
    while ((m.tid + game::kTrackOrderLength - 1) % game::kTrackOrderLength != pos) retire();
    return road->child("track" + std::to_string(pos));
}

TEST_F(CourseStream, SecondOrderOpensWithATunnelWithoutColumns) {
    store_.setInt("trckordr", 1);
    startCourse();
    const auto retire = [&] { retireOldest(); };
    // Positions 2 and 3 are the two tunnels, and they come again at 11, 12, 27 and 28.
    struct Seen {
        int pos, pool, columns;
    };
    const Seen want[] = {{2, 8, 0}, {3, 9, 0}, {11, 8, 4}, {12, 9, 4}, {27, 8, 4}, {28, 9, 4}};
    for (const Seen& w : want) {
        eng::GameObject* s = placeUpTo(tm(), road_, w.pos, retire);
        ASSERT_NE(s, nullptr) << w.pos;
        EXPECT_EQ(s, tm().pists[static_cast<std::size_t>(w.pool)].get()) << w.pos;
        EXPECT_TRUE(s->activeSelf());
        EXPECT_EQ(columnsOn(*s), w.columns) << "position " << w.pos;
        EXPECT_EQ(tm().typeColoumn, w.columns == 0 ? 1 : 0) << "position " << w.pos;
    }
}

TEST_F(CourseStream, FirstOrderTunnelsAlwaysHaveColumns) {
    startCourse();
    const auto retire = [&] { retireOldest(); };
    for (int pos : {9, 11, 12, 33, 34}) {
        eng::GameObject* s = placeUpTo(tm(), road_, pos, retire);
        EXPECT_TRUE(s->hasTag("tunel")) << pos;
        EXPECT_EQ(columnsOn(*s), 4) << pos;
        EXPECT_EQ(tm().typeColoumn, 0);
    }
}

// The "line" piece shows on walled and tunnel segments where the order says
// so, and goes off when the segment is retired.
TEST_F(CourseStream, LinePieceFollowsTheOrder) {
    startCourse();
    const auto retire = [&] { retireOldest(); };
    const auto line = [](const eng::GameObject* s) { return s->find("track/line")->activeSelf(); };
    eng::GameObject* walled = placeUpTo(tm(), road_, 3, retire);  // pool 3, walled, line
    EXPECT_TRUE(walled->hasTag("enwall"));
    EXPECT_TRUE(line(walled));
    eng::GameObject* open = road_->child("track2");  // pool 1, open
    EXPECT_FALSE(line(open));
    eng::GameObject* tunnel = placeUpTo(tm(), road_, 9, retire);  // pool 8 with its line
    EXPECT_TRUE(line(tunnel));
    EXPECT_FALSE(line(walled)) << "retired";
    EXPECT_FALSE(walled->activeSelf());
    tunnel = placeUpTo(tm(), road_, 12, retire);  // pool 8 again, no line this time
    EXPECT_EQ(tunnel, tm().pists[8].get());
    EXPECT_FALSE(line(tunnel));
}

// Segments are moved, renamed and switched, never made or deleted: over two
// cycles the pool stays the same 17 objects, at most three of them on.
TEST_F(CourseStream, ThePoolIsMovedNotRebuilt) {
    startCourse();
    std::vector<eng::ObjRef> pool(tm().pists.begin(), tm().pists.end());
    ASSERT_EQ(pool.size(), 17u);
    for (int i = 0; i < 2 * game::kTrackOrderLength; ++i) {
        retireOldest();
        for (int k = tm().bid - 3; k >= 0 && tm().block(k); --k) rt_.world.destroy(tm().block(k));
        rt_.world.flushDestroyed();
        int on = 0;
        for (const eng::ObjRef& s : pool) {
            ASSERT_TRUE(s) << "a segment was deleted";
            on += s->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(on, 3) << "after " << i + 1 << " retirements";
    }
    int segments = 0;
    for (const eng::GameObject* c : road_->children()) segments += c->name().rfind("track", 0) == 0 ? 1 : 0;
    EXPECT_EQ(segments, 17);
}

struct OrderCase {
    int trckordr;
    const char* kinds;
};

class BlockKinds : public CourseStream, public ::testing::WithParamInterface<OrderCase> {};

// Over two and a half cycles: every even position gets the kind of block its
// segments call for (so the first position of every cycle a beginner block),
// and no odd position gets one.
TEST_P(BlockKinds, EveryEvenPositionGetsTheKindItsSegmentsCallFor) {
    store_.setInt("trckordr", GetParam().trckordr);
    startCourse();
    const std::string kinds = GetParam().kinds;
    ASSERT_EQ(kinds.size(), static_cast<std::size_t>(game::kTrackOrderLength));
    std::size_t seen = 0;
    int beginnerStarts = 0;
    const auto checkNewBlocks = [&] {
        for (; seen < spy().blocks.size(); ++seen) {
            const int pos = spy().positions[seen];
            const eng::GameObject* b = spy().blocks[seen].get();
            ASSERT_NE(b, nullptr);
            const char want = kinds[static_cast<std::size_t>(pos)];
            ASSERT_NE(want, '.') << "a block at odd position " << pos;
            const char got = kindOfTemplate(templateOf(*b));
            EXPECT_EQ(got, want == '1' || want == '2' ? 'h' : want) << "position " << pos << ", block " << b->name();
            if (want == '1' || want == '2') {
                EXPECT_EQ(b->child("rocky")->activeSelf(), want == '1') << b->name();
                EXPECT_EQ(b->child("norocky")->activeSelf(), want == '2') << b->name();
            }
            EXPECT_EQ(b->name(), "broo" + std::to_string(seen));
            if (pos == 0 && got == 'b') ++beginnerStarts;
        }
    };
    checkNewBlocks();
    for (int i = 0; i < 2 * game::kTrackOrderLength + 20; ++i) {
        retireOldest();
        checkNewBlocks();
        // Passed blocks go, as the sweeper would take them.
        if (eng::GameObject* old = tm().block(tm().bid - 4)) rt_.world.destroy(old);
        rt_.world.flushDestroyed();
    }
    EXPECT_EQ(seen, static_cast<std::size_t>(tm().bid));
    EXPECT_EQ(beginnerStarts, 3);
}

INSTANTIATE_TEST_SUITE_P(Orders, BlockKinds,
                         ::testing::Values(OrderCase{0, kFirstKinds}, OrderCase{1, kSecondKinds}));

}  // namespace
}  // namespace worldtest
