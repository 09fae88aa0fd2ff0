// What the course does around a crash: freezing and restarting the moving
// parts of the blocks near the rider, clearing the road before the rider
// rides on, and the bus horn.
#include <gtest/gtest.h>

#include <set>

#include "tests/world/world_fixture.h"

namespace worldtest {
namespace {

class RoadAfterCrash : public WorldTest {
protected:
    // The course with its own blocks taken away, so each test lays its own.
    void SetUp() override {
        WorldTest::SetUp();
        startCourse();
        for (int k = 0; k < tm().bid; ++k)
            if (eng::GameObject* b = tm().block(k)) rt_.world.destroy(b);
        rt_.world.flushDestroyed();
    }

    eng::GameObject* block(int k, float x) {
        eng::GameObject* b = rt_.world.create("broo" + std::to_string(k), road_);
        b->setLocalPosition({x, 0, game::TrackManager::kBlockZ});
        return b;
    }

    eng::GameObject* item(eng::GameObject* block, const std::string& name, const std::string& tag, float x,
                          float z = 0) {
        eng::GameObject* o = rt_.world.create(name, block);
        o->setTag(tag);
        o->setLocalPosition({x, 0, z});
        return o;
    }

    // A part with its own animator, as the block templates have them.
    eng::Animator* animated(eng::GameObject* parent, const std::string& tag) {
        eng::GameObject* o = rt_.world.create("drive", parent);
        o->setActive(false);
        o->setTag(tag);
        rt_.world.create("car", o);
        auto* a = o->add<eng::Animator>();
        a->controller = "world/train_drive";
        o->setActive(true);
        return a;
    }
};

struct MovableCase {
    int bid;
    std::vector<int> present;  // blocks that exist
    std::set<int> frozen;      // blocks whose moving parts CheckMovable stops
};

class Movable : public RoadAfterCrash, public ::testing::WithParamInterface<MovableCase> {};

TEST_P(Movable, OnlyTheBlockBeingPassedAndTheOneAheadFreeze) {
    const MovableCase& c = GetParam();
    std::vector<std::pair<int, eng::Animator*>> moving;
    std::vector<eng::Animator*> others;
    for (int k : c.present) {
        eng::GameObject* b = block(k, 10000.0f + 4000.0f * static_cast<float>(k));
        moving.emplace_back(k, animated(b, "b"));
        others.push_back(animated(b, "gold"));                 // not a moving part
        others.push_back(animated(item(b, "bus", "", 0), "b"));  // not a direct child
    }
    tm().bid = c.bid;
    eng::send(road_, eng::Name("CheckMovable"));
    for (auto [k, a] : moving) EXPECT_EQ(a->enabled(), !c.frozen.count(k)) << "block " << k;
    for (eng::Animator* a : others) EXPECT_TRUE(a->enabled());
    eng::send(road_, eng::Name("PlayMovable"));
    for (auto [k, a] : moving) EXPECT_TRUE(a->enabled()) << "block " << k;
}

INSTANTIATE_TEST_SUITE_P(Cases, Movable,
                         ::testing::Values(MovableCase{0, {0, 1, 2}, {0, 1}},  // none laid yet: 0 and 1
                                           MovableCase{1, {0, 1, 2}, {0, 1}},
                                           MovableCase{2, {0, 1, 2}, {0, 1}},
                                           MovableCase{3, {0, 1, 2, 3}, {1, 2}},
                                           MovableCase{6, {3, 5, 6}, {5}},  // block 4 is gone already
                                           MovableCase{9, {1, 2}, {}}));

TEST_F(RoadAfterCrash, AFrozenTrainCarriesOnWhereItStopped) {
    eng::GameObject* b = block(0, 20000);
    eng::Animator* a = animated(b, "b");
    eng::GameObject* car = b->child("drive")->child("car");
    tm().bid = 1;
    for (int i = 0; i < 30; ++i) rt_.step();
    eng::send(road_, eng::Name("CheckMovable"));
    const float stopped = car->localPosition().x;
    for (int i = 0; i < 30; ++i) rt_.step();
    EXPECT_EQ(car->localPosition().x, stopped);
    eng::send(road_, eng::Name("PlayMovable"));
    rt_.step();
    EXPECT_LT(car->localPosition().x, stopped) << "it drives toward the rider (-x) again";
    EXPECT_TRUE(a->enabled());
}

// Two blocks end to end (like the tutorial blocks) around a rider 1000 into
// the first: what is near goes, a coin group goes whole from its first near
// member on, and a straight coin line goes coin by coin while its gaps stay
// below 256, on into the next block.
TEST_F(RoadAfterCrash, ClearRoadTakesNearObjectsGroupsAndCoinLines) {
    eng::GameObject* a = block(0, 10000);
    eng::GameObject* b = block(1, 13200);
    riderAt({11000, 8, 0});
    struct Item {
        eng::GameObject* parent;
        const char* name;
        const char* tag;
        float x;
        bool gone;
    };
    const Item items[] = {
        {a, "tra", "tra", 1000, false},       // a segment trigger is never taken
        {a, "cnnc0", "gold", 3000, false},    // a group member before the first near one, far
        {a, "low", "engel", 1200, true},      // near
        {a, "cnnc0", "gold", 1400, true},     // near: the group's first
        {a, "cnnc0", "gold", 3000, true},     // far, but follows a near member
        {a, "low", "engel", 3000, false},     // far
        {a, "coin", "gold", 2400, true},      // near (1400 away): the line starts here
        {a, "coin", "gold", 2600, true},      // 200 on
        {a, "coin", "gold", 2850, true},      // 250 on
        {a, "coin", "gold", 3150, false},     // 300 past the last one taken
        {a, "coin", "gold", 3100, true},      // 250 past it
        {b, "coin", "gold", 100, true},       // 200 on, in the next block
        {b, "coin", "gold", 340, true},       // 240 on
        {b, "coin", "gold", 700, false},      // 360 on
        {b, "low", "engel", 560, false},      // not a coin, within reach: the line ends
        {b, "coin", "gold", 780, false},      // after the end
    };
    std::vector<std::pair<eng::ObjRef, const Item*>> made;
    for (const Item& i : items) made.emplace_back(item(i.parent, i.name, i.tag, i.x), &i);
    eng::Animator* frozen = animated(b, "b");
    frozen->setEnabled(false);
    tm().bid = 2;

    eng::send(road_, eng::Name("ClearRoad"));
    rt_.world.flushDestroyed();
    for (const auto& [ref, i] : made)
        EXPECT_EQ(!ref, i->gone) << i->name << " at " << i->x << " in " << i->parent->name();
    EXPECT_TRUE(frozen->enabled()) << "the moving parts start again";
}

TEST_F(RoadAfterCrash, ClearRoadLooksOnlyAtTheTwoBlocksNearTheRider) {
    eng::GameObject* old = block(0, 10000);
    eng::GameObject* now = block(1, 10000);
    eng::GameObject* ahead = block(2, 10000);
    riderAt({10500, 8, 0});
    const eng::ObjRef o(item(old, "low", "engel", 500));
    const eng::ObjRef n(item(now, "low", "engel", 500));
    const eng::ObjRef f(item(ahead, "low", "engel", 500));
    const eng::ObjRef far(item(ahead, "low", "engel", 3000));
    tm().bid = 3;  // blocks 1 and 2
    eng::send(road_, eng::Name("ClearRoad"));
    rt_.world.flushDestroyed();
    EXPECT_TRUE(o);
    EXPECT_FALSE(n);
    EXPECT_FALSE(f);
    EXPECT_TRUE(far);
}

TEST_F(RoadAfterCrash, HornsCycleThroughTheClips) {
    for (int i = 0; i < 5; ++i) eng::send(road_, eng::Name("PlayBusHorn"));
    const auto& h = audio().history();
    ASSERT_GE(h.size(), 5u);
    const std::vector<std::string> last(h.end() - 5, h.end());
    // Clips 1, 2, 3, 0, 1 of horn/1..horn/4.
    EXPECT_EQ(last, (std::vector<std::string>{"horn/2", "horn/3", "horn/4", "horn/1", "horn/2"}));
    EXPECT_EQ(tm().hornid, 1);
}

}  // namespace
}  // namespace worldtest
