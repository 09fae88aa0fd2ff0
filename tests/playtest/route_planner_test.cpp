// The planner follows the way it found while the rider is where the way
// said and the course on that stretch stands as it was; anything else on
// the way brings a new search.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/playtest/route_planner.h"

namespace {

namespace pt = app::playtest;

// Rides small courses built from boxes and checks, by the planner's counts of searches and
// followed plans, when a way once found is kept. Each test goes in the same order: plan at a
// frame, press the key the plan gives, advance the rider five frames, plan again. The first and
// third tests change the course or the rider between two plans, and the second leaves both alone
// and varies the reuse limit. This helper takes x, then z, then height, while the box stores x, y,
// z, and it sets probe for Solid things only.
pt::Thing thing(pt::ThingKind kind, float x0, float x1, float z0, float z1, float y0 = 0, float y1 = 30) {
    pt::Thing t;
    t.kind = kind;
    t.box = {{x0, y0, z0}, {x1, y1, z1}};
    t.probe = kind == pt::ThingKind::Solid;
    return t;
}

// A wall across the middle lane, a row of coins before it, a barrier in the left lane further on.
std::vector<pt::Thing> course() {
    // The things go in by rising x: coins at 80, 110, 140 and 170, the wall at 300, the barrier at
    // 600. The cases rely on these places in the vector: c[2] is a coin, c[4] the wall and
    // c.back() the barrier.
    std::vector<pt::Thing> c;
    for (int i = 0; i < 4; ++i) {
        const float x = 80 + 30.0f * static_cast<float>(i);
        c.push_back(thing(pt::ThingKind::Coin, x, x + 10, 25, 35, 3, 13));
    }
    c.push_back(thing(pt::ThingKind::Solid, 300, 320, -13, 13));
    c.push_back(thing(pt::ThingKind::Solid, 600, 620, -43, -17));
    return c;
}

// A change may push a thing onto the end whatever its x, so the course is put back in the order
// course() builds before the next plan sees it.
void sortByX(std::vector<pt::Thing>& c) {
    std::sort(c.begin(), c.end(), [](const pt::Thing& a, const pt::Thing& b) { return a.box.min.x < b.box.min.x; });
}

// The change runs between the first and the second plan, on the course and the rider as they stand
// by then; searchedAgain says whether the second plan has to search.
struct Case {
    const char* what;
    std::function<void(std::vector<pt::Thing>&, pt::RiderState&)> change;
    bool searchedAgain;
};

TEST(RoutePlanner, FollowsItsWayUntilTheCourseOnItOrTheRiderChanges) {
    // The changes run before the sort, so the indices are still those of course(). The barrier cut
    // by 5 covers 600 to 615, inside its old 600 to 620, while the wall moved by 40 starts at 260,
    // outside its old box.
    const Case cases[] = {
        {"nothing changed", [](auto&, auto&) {}, false},
        {"a coin was taken", [](auto& c, auto&) { c.erase(c.begin() + 1); }, false},
        {"a driving part came on inside its box", [](auto& c, auto&) { c.back().box.max.x -= 5; }, false},
        {"a barrier came into sight far past the stretch ridden",
         [](auto& c, auto&) { c.push_back(thing(pt::ThingKind::Solid, 1500, 1520, -13, 13)); }, false},
        {"the wall stands 40 nearer", [](auto& c, auto&) { c[4].box.min.x -= 40, c[4].box.max.x -= 40; }, true},
        {"a barrier came onto the way",
         [](auto& c, auto&) { c.push_back(thing(pt::ThingKind::Solid, 400, 420, 17, 43)); }, true},
        {"a pickup stands where a coin was", [](auto& c, auto&) { c[2].kind = pt::ThingKind::Pickup; }, true},
        {"the rider is not in the lane the way said", [](auto&, auto& s) { s.z = s.zTarget = 0, s.strip = 0; }, true},
        {"the rider is a unit further along", [](auto&, auto& s) { s.x += 1; }, true},
    };
    for (const Case& k : cases) {
        // A new planner for each case starts the counts at zero, so the first plan accounts for
        // the one search that is expected even when nothing changes.
        pt::RoutePlanner planner;
        std::vector<pt::Thing> c = course();
        pt::RiderState s;
        const pt::Plan first = planner.plan(s, c, 5);
        ASSERT_EQ(first.reach, 140 * 11) << "the course has a way through";
        // Five frames as the model rides them after the first key.
        ASSERT_TRUE(s.press(first.now));
        for (int f = 0; f < 5; ++f) s.advance({}, {});
        k.change(c, s);
        sortByX(c);
        const pt::Plan next = planner.plan(s, c, 10);
        EXPECT_EQ(planner.searches(), k.searchedAgain ? 2 : 1) << k.what;
        EXPECT_EQ(planner.followed(), k.searchedAgain ? 0 : 1) << k.what;
        // What the way says is what a search would choose there.
        pt::RoutePlanner fresh(pt::PlannerSettings{140, 5, 3, 0});
        // Reuse is 0 in the fresh planner, so its key comes from a search. The comparison catches
        // a followed way that gives a different key although the counts are right.
        EXPECT_EQ(next.now, fresh.plan(s, c, 10).now) << k.what;
    }
}

TEST(RoutePlanner, SearchesAtEveryDecisionWithoutReuseAndAfterItsLimit) {
    for (int reuse : {0, 2}) {
        pt::RoutePlanner planner(pt::PlannerSettings{140, 5, 3, reuse});
        // The course never changes here, so with reuse 2 only the limit brings the later searches:
        // frames 5, 20 and 35 search, and 10, 15, 25 and 30 follow.
        const std::vector<pt::Thing> c = course();
        pt::RiderState s;
        for (long long frame = 5; frame <= 35; frame += 5) {
            const pt::Plan p = planner.plan(s, c, frame);
            ASSERT_TRUE(s.press(p.now));
            for (int f = 0; f < 5; ++f) s.advance({}, {});
        }
        // Seven decisions: every one searched, or one search and then two followed, over again.
        EXPECT_EQ(planner.searches(), reuse == 0 ? 7 : 3) << "reuse " << reuse;
        EXPECT_EQ(planner.followed(), reuse == 0 ? 0 : 4) << "reuse " << reuse;
    }
}

}  // namespace

namespace {

// A thing of this kind has to be on the course, because the found iterator is dereferenced
// directly. The reference points into the vector, so use it before anything is added, erased or
// sorted.
pt::Thing& firstOf(std::vector<pt::Thing>& c, pt::ThingKind kind) {
    return *std::find_if(c.begin(), c.end(), [&](const pt::Thing& t) { return t.kind == kind; });
}

TEST(RoutePlanner, TakenPickupsAndRoofsOffTheWayKeepItFollowed) {
    const Case cases[] = {
        {"a pickup on the course was taken",
         [](auto& c, auto&) { c.erase(c.begin() + (&firstOf(c, pt::ThingKind::Pickup) - c.data())); }, false},
        {"a train's roof drove on while the way stays on the road",
         [](auto& c, auto&) {
             // The whole box moves, from 800-1000 to 795-995, so unlike the shortened barrier it
             // leaves its old place, and the way is still followed.
             pt::Thing& roof = firstOf(c, pt::ThingKind::Roof);
             roof.box.min.x -= 5, roof.box.max.x -= 5;
         },
         false},
        {"a pickup came", [](auto& c, auto&) { c.push_back(thing(pt::ThingKind::Pickup, 500, 510, -5, 5, 3, 13)); },
         true},
    };
    for (const Case& k : cases) {
        pt::RoutePlanner planner;
        std::vector<pt::Thing> c = course();
        c.push_back(thing(pt::ThingKind::Roof, 800, 1000, -43, -17, 44, 46));
        c.push_back(thing(pt::ThingKind::Pickup, 450, 460, 25, 35, 3, 13));
        // The pickup at 450 was added behind the barrier at 600, so the course has to be sorted
        // before the first plan too.
        sortByX(c);
        pt::RiderState s;
        const pt::Plan first = planner.plan(s, c, 5);
        ASSERT_TRUE(s.press(first.now));
        for (int f = 0; f < 5; ++f) s.advance({}, {});
        k.change(c, s);
        sortByX(c);
        planner.plan(s, c, 10);
        EXPECT_EQ(planner.searches(), k.searchedAgain ? 2 : 1) << k.what;
    }
}

TEST(RoutePlanner, SearchesWhenWhatCameIntoSightIsWithinItsLookout) {
    // A barrier first seen at the second plan, far past the first one's sight.
    const pt::Thing barrier = thing(pt::ThingKind::Solid, 1800, 1820, -13, 13);
    pt::RoutePlanner planner;
    std::vector<pt::Thing> c = course();
    pt::RiderState s;
    long long frame = 5;
    // The barrier joins after the first plan, and at 1800 it is already last by x, so no sort is
    // needed. While it lies beyond x plus the lookout, each plan has to follow. The loop has moved
    // the frame on by the time its condition fails, so the plan after it is simply the next
    // decision.
    for (; s.x + planner.settings().lookout < barrier.box.min.x; frame += 5) {
        const pt::Plan p = planner.plan(s, c, frame);
        ASSERT_EQ(planner.searches(), 1) << "followed on at x " << s.x;
        ASSERT_TRUE(s.press(p.now));
        for (int f = 0; f < 5; ++f) s.advance({}, {});
        if (frame == 5) c.push_back(barrier);
    }
    planner.plan(s, c, frame);
    EXPECT_EQ(planner.searches(), 2) << "the barrier is within the lookout at x " << s.x;
}

}  // namespace
