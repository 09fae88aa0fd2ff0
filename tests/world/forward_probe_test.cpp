// The rider's forward crash probe (Cechic): a 40-unit ray straight ahead,
// every frame.
#include <gtest/gtest.h>

#include "game/world/cechic.h"
#include "tests/world/world_fixture.h"

namespace worldtest {
namespace {

// One scene ahead of the rider and what a single frame must make of it. build() turns the first
// six values after the label into objects and shared state, and the test compares the remaining
// ones with the logs of three spies, the crash type and whether the object still exists.
struct ProbeCase {
    const char* label;
    const char* tag;
    const char* name;   // of the object ahead
    float ahead;        // its near face, units in front of the probe
    float colY;         // local height of the rider's trigger volume
    int runtype, vState;
    bool crash;         // CatchWithHit and CheckMovable
    // Only compared in rows that crash; the others expect the -1 that build() stored.
    int crashType;      // when it crashes
    bool deleted;
    // Must be "" and not null when nothing is expected, because the test reads its first
    // character.
    const char* setThis;  // "" for none
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ProbeCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.label; }


class ForwardProbe : public WorldTest, public ::testing::WithParamInterface<ProbeCase> {
protected:
    // Call once per test, before the first step. The spies sit on the three possible receivers:
    // col for the crash, collector for pickups, and the course root.
    void build(const ProbeCase& c) {
        eng::GameObject* chr = rt_.world.create("chr");
        chr->setLocalPosition({5000, 0, 0});
        col_ = rt_.world.create("col", chr);
        col_->setLocalPosition({0, c.colY, 0});
        col_->add<Spy>();
        collector_ = rt_.world.create("collector", chr);
        collector_->add<Spy>();
        eng::GameObject* probe = rt_.world.create("probe", chr);
        // Switched off until both references are filled in, so the component never goes live half
        // set up.
        probe->setActive(false);
        // Puts the probe at world x 5011, so a 40-unit ray ends at 5051. The OutOfReach row, with
        // its near face 45 ahead at 5056, is just missed.
        probe->setLocalPosition({11, 8, 0});
        auto* cechic = probe->add<game::Cechic>();
        cechic->myc = eng::ObjRef(collector_);
        cechic->icol = eng::ObjRef(col_);
        probe->setActive(true);

        course_ = rt_.world.create("road");
        course_->add<Spy>();
        // The block has no spy and the object ahead is its child, so CheckMovable shows up in the
        // log only if it goes past the block to the root.
        eng::GameObject* block = rt_.world.create("broo0", course_);
        eng::GameObject* thing = rt_.world.create(c.name, block);
        thing->setTag(c.tag);
        // 16 deep, 20 high, across the lane.
        thing->setLocalPosition({5011 + c.ahead + 8, 0, 0});
        // Half the depth, 8, is part of the position above: with ahead at 20 the middle lies at
        // 5039 and the near face at 5031, 20 from the probe. The raised center makes it stand on
        // the ground, from 0 to 20, so the ray at height 8 meets it.
        thing->add<eng::Volume>()->size = {16, 20, 26};
        thing->get<eng::Volume>()->center = {0, 10, 0};
        // Kept as a reference because the frame may delete the object; it then tests false, where
        // a plain pointer would dangle.
        thing_ = eng::ObjRef(thing);
        values().runtype = c.runtype;
        values().vState = c.vState;
        // No row expects -1 from a crash, so finding it afterwards means that nothing was written.
        values().crashType = -1;
    }

    game::ClassValues& values() { return rt_.context<game::ClassValues>(); }

    eng::GameObject* col_ = nullptr;
    eng::GameObject* collector_ = nullptr;
    eng::GameObject* course_ = nullptr;
    eng::ObjRef thing_;
};

TEST_P(ForwardProbe, ReactsToWhatIsAhead) {
    const ProbeCase& c = GetParam();
    build(c);
    rt_.step();
    // The logs are compared whole, so a message sent twice or an unexpected extra one fails too.
    const auto& hits = col_->get<Spy>()->log;
    const auto& root = course_->get<Spy>()->log;
    const auto& taken = collector_->get<Spy>()->log;
    if (c.crash) {
        EXPECT_EQ(hits, std::vector<std::string>{"CatchWithHit"});
        EXPECT_EQ(root, std::vector<std::string>{"CheckMovable"}) << "sent to the course root";
        EXPECT_EQ(values().crashType, c.crashType);
    } else {
        EXPECT_TRUE(hits.empty());
        EXPECT_TRUE(root.empty());
        EXPECT_EQ(values().crashType, -1);
    }
    EXPECT_EQ(!thing_, c.deleted);
    // A coin is the row where deletion and SetThis part ways: it is deleted, yet the collector
    // must hear nothing.
    if (*c.setThis) EXPECT_EQ(taken, std::vector<std::string>{std::string("SetThis ") + c.setThis});
    else EXPECT_TRUE(taken.empty());
}

// The probe stays at height 8 in every row, so jumping and ducking change only colY: 1.5 and 8
// crash, while -2, 10 and 16 do not. Pickups ignore those limits: DoubleScore is taken at 16 and
// Pizza at runtype -9. Column differs from BarrierAtRideHeight only in its name, which alone turns
// crashType from 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForwardProbe,
    ::testing::Values(
        // label, tag, name, ahead, colY, runtype, vState, crash, crashType, deleted, SetThis
        ProbeCase{"BarrierAtRideHeight", "engel", "low", 20, 8, 0, 0, true, 0, false, ""},
        ProbeCase{"Column", "engel", "pillar", 20, 8, 0, 0, true, 1, false, ""},
        ProbeCase{"Bus", "busy", "busy", 20, 8, 0, 0, true, 0, false, ""},
        ProbeCase{"LowestRideHeight", "engel", "low", 20, 1.5f, 0, 0, true, 0, false, ""},
        ProbeCase{"Jumping", "engel", "low", 20, 16, 0, 0, false, 0, false, ""},
        ProbeCase{"Ducking", "engel", "high", 20, -2, 0, 0, false, 0, false, ""},
        ProbeCase{"JustAboveRideHeight", "engel", "low", 20, 10, 0, 0, false, 0, false, ""},
        ProbeCase{"Shield", "engel", "low", 20, 8, -4, 0, false, 0, false, ""},
        ProbeCase{"AlreadyCrashed", "engel", "low", 20, 8, -9, 0, false, 0, false, ""},
        ProbeCase{"ClimbingARoof", "engel", "low", 20, 8, 0, 1, false, 0, false, ""},
        ProbeCase{"OnARoof", "engel", "low", 20, 8, 0, 2, true, 0, false, ""},
        ProbeCase{"OutOfReach", "engel", "low", 45, 8, 0, 0, false, 0, false, ""},
        ProbeCase{"Magnet", "mag", "mag", 20, 8, 0, 0, false, 0, true, "mag"},
        ProbeCase{"DoubleScore", "x2", "x2", 20, 16, 0, 0, false, 0, true, "x2"},
        ProbeCase{"DoubleCoins", "gx2", "gx2", 20, 8, 0, 0, false, 0, true, "gx2"},
        ProbeCase{"Pizza", "pizza", "pizza", 20, 8, -9, 0, false, 0, true, "pizza"},
        ProbeCase{"ShieldPickup", "shi", "shi", 20, 8, 0, 0, false, 0, true, "shi"},
        ProbeCase{"Letter", "money", "money", 20, 8, 0, 0, false, 0, true, "money"},
        ProbeCase{"Coin", "gold", "coin", 20, 8, 0, 0, false, 0, true, ""},
        ProbeCase{"TicketIsLeftForTheCollector", "ticket", "ticket", 20, 8, 0, 0, false, 0, false, ""},
        ProbeCase{"ClockIsLeftForTheRidersVolume", "time", "time", 20, 8, 0, 0, false, 0, false, ""},
        ProbeCase{"SegmentTrigger", "tra", "tra", 20, 8, 0, 0, false, 0, false, ""}),
    [](const auto& info) { return std::string(info.param.label); });

// The probe looks along the course, not sideways: something in the next lane is not its business.
using ForwardProbeRay = WorldTest;

TEST_F(ForwardProbeRay, LooksStraightAheadOnly) {
    eng::GameObject* probe = rt_.world.create("probe");
    probe->setActive(false);
    probe->setLocalPosition({100, 8, 0});
    eng::GameObject* col = rt_.world.create("col");
    col->setLocalPosition({0, 8, 0});
    col->add<Spy>();
    auto* c = probe->add<game::Cechic>();
    c->icol = eng::ObjRef(col);
    probe->setActive(true);
    eng::GameObject* side = rt_.world.create("low");
    side->setTag("engel");
    // Within reach along x, but 26 wide around z 30 it spans 17 to 43, clear of the ray at z 0.
    side->setLocalPosition({120, 0, 30});
    side->add<eng::Volume>()->size = {16, 20, 26};
    eng::GameObject* behind = rt_.world.create("low");
    behind->setTag("engel");
    // Its nearest face is at x 88, 12 behind the probe, and at the ray's height, so a ray cast
    // backwards would hit it.
    behind->setLocalPosition({80, 8, 0});
    behind->add<eng::Volume>()->size = {16, 20, 26};
    rt_.step();
    EXPECT_TRUE(col->get<Spy>()->log.empty());
}

}  // namespace
}  // namespace worldtest
