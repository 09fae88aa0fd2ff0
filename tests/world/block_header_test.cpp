// A block's bonus slots (BlockHeader) and the sweeper (BlockTaker).
#include <gtest/gtest.h>

#include "game/world/block_header.h"
#include "game/world/block_taker.h"
#include "tests/world/world_fixture.h"

namespace worldtest {
namespace {

// Checks two components in a small hand-built world. The bonus tests send SetBonusObject to a
// block, flush the destroyed objects where slot references or child counts are read, and look for
// a "gift" child standing where a slot was. NoPickup reuses this fixture for the inputs that must
// change nothing. The sweeper tests move a volume along x, step the world, and read the effect
// from the road's Spy log or from references that go empty.
class BonusSlots : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Only these three kinds get a prefab here. Kind 3 is left without one for the
        // NoResourceForTheKind case.
        for (int k : {1, 8, 10}) {
            eng::GameObject* gift = rt_.world.createPrototype("gift" + std::to_string(k));
            gift->setTag(k == 8 ? "ticket" : "mag");
            rt_.resources.addPrefab("gifts/" + std::to_string(k), gift);
        }
        block_ = rt_.world.create("broo0");
        // With the block away from the origin, local and world positions differ, so a pickup
        // placed in the wrong space fails the position check.
        block_->setLocalPosition({9000, 0, -25});
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* s = rt_.world.create("slot" + std::to_string(i), block_);
            // The slots land at (400, 0, -30), (1200, 0, 0) and (2000, 0, 30). No two coincide, so
            // a position identifies the slot.
            s->setLocalPosition({400.0f + 800.0f * static_cast<float>(i), 0, -30.0f + 30.0f * static_cast<float>(i)});
            slots_.emplace_back(s);
        }
        header_ = block_->add<game::BlockHeader>();
        // The header gets its own list of references to the same objects. Destroying a slot
        // empties both lists' references, but refilling slots_ does not reach the header until it
        // is assigned again.
        header_->items = slots_;
    }

    std::vector<const eng::GameObject*> gifts() const {
        std::vector<const eng::GameObject*> out;
        for (const eng::GameObject* c : block_->children())
            if (c->name().rfind("gift", 0) == 0) out.push_back(c);
        return out;
    }

    eng::GameObject* block_ = nullptr;
    game::BlockHeader* header_ = nullptr;
    std::vector<eng::ObjRef> slots_;
};

TEST_F(BonusSlots, PickupTakesTheRandomlyDrawnSlotsPlace) {
    for (int round = 0; round < 3; ++round) {
        // Drawing from a copy foretells the header's choice without advancing the world's
        // generator. Both must end in the same state, which also catches an extra or a missing
        // draw.
        eng::Random predict = rt_.random;
        const int k = predict.range(0, 3);
        // Refill the slots that earlier rounds used.
        for (int i = 0; i < 3; ++i)
            if (!slots_[static_cast<std::size_t>(i)]) {
                eng::GameObject* s = rt_.world.create("slot" + std::to_string(i), block_);
                s->setLocalPosition({400.0f + 800.0f * static_cast<float>(i), 0, -30.0f + 30.0f * static_cast<float>(i)});
                slots_[static_cast<std::size_t>(i)] = eng::ObjRef(s);
            }
        header_->items = slots_;
        // Read before the message, since the drawn slot is destroyed when the pickup takes its
        // place.
        const eng::Vec3 at = slots_[static_cast<std::size_t>(k)]->localPosition();
        // Clears the pickup of the round before, so that exactly one is expected below. gifts()
        // returns a separate list, so destroying children does not disturb the loop.
        for (const eng::GameObject* g : gifts()) rt_.world.destroy(const_cast<eng::GameObject*>(g));
        rt_.world.flushDestroyed();

        eng::send(block_, eng::Name("SetBonusObject"), 8);
        rt_.world.flushDestroyed();
        const auto placed = gifts();
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0]->name(), "gift8");
        EXPECT_EQ(placed[0]->localPosition(), at);
        EXPECT_TRUE(placed[0]->activeInHierarchy());
        // Exactly the drawn slot's reference must be empty. With k = 1, slots 0 and 2 survive.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(!slots_[static_cast<std::size_t>(i)], i == k) << "slot " << i;
        EXPECT_EQ(rt_.random.state(), predict.state()) << "one draw per bonus";
    }
}

struct NoPickupCase {
    const char* label;
    int kind;
    // An empty list, unlike slotsGone, where the list keeps three references that no longer lead
    // to an object.
    bool dropSlots;   // the block has no slots
    bool slotsGone;   // the slots were deleted before
};
void PrintTo(const NoPickupCase& c, std::ostream* os) { *os << c.label; }


class NoPickup : public BonusSlots, public ::testing::WithParamInterface<NoPickupCase> {};

TEST_P(NoPickup, LeavesTheBlockAsItWas) {
    const NoPickupCase& c = GetParam();
    if (c.dropSlots) header_->items.clear();
    if (c.slotsGone) {
        for (eng::ObjRef& s : slots_) rt_.world.destroy(s.get());
        rt_.world.flushDestroyed();
    }
    // Counted after the slots are flushed, so the baseline is 0 children for slotsGone and 3 for
    // the other cases.
    const std::size_t children = block_->childCount();
    eng::send(block_, eng::Name("SetBonusObject"), c.kind);
    rt_.world.flushDestroyed();
    EXPECT_TRUE(gifts().empty());
    EXPECT_EQ(block_->childCount(), children);
}

// The last two cases use kind 1, which has a prefab, so the state of the slots alone must prevent
// the pickup.
INSTANTIATE_TEST_SUITE_P(Cases, NoPickup,
                         ::testing::Values(NoPickupCase{"KindAboveTen", 11, false, false},
                                           NoPickupCase{"KindWithoutPickup", 40, false, false},
                                           NoPickupCase{"NoResourceForTheKind", 3, false, false},
                                           NoPickupCase{"NoSlots", 1, true, false},
                                           NoPickupCase{"SlotAlreadyTaken", 1, false, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// The upper edge of the range: 10 gives a pickup, while 11 in the cases above gives none.
TEST_F(BonusSlots, KindTenIsStillAPickup) {
    eng::send(block_, eng::Name("SetBonusObject"), 10);
    EXPECT_EQ(gifts().size(), 1u);
}

// A copied block's header points at the copy's own slots, which are empty
// places of their own.
TEST_F(BonusSlots, EveryBlockTemplatesHeaderHoldsItsOwnSlots) {
    for (const char* path : {"blocks/b0", "blocks/b17", "blocks/b38", "blocks/b49", "blocks/tut1"}) {
        eng::GameObject* copy = rt_.world.instantiate(*rt_.resources.prefab(path));
        const auto* h = copy->get<game::BlockHeader>();
        ASSERT_NE(h, nullptr) << path;
        ASSERT_GE(h->items.size(), 2u) << path;
        for (const eng::ObjRef& s : h->items) {
            ASSERT_TRUE(s) << path;
            // A reference still aimed at the template's slot would have the template as its
            // parent, not the copy.
            EXPECT_EQ(s->parent(), copy) << path;
            EXPECT_TRUE(s->components().empty());
            EXPECT_TRUE(s->children().empty());
        }
    }
}

// ---- the sweeper ----------------------------------------------------------

class Sweeper : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        sweeper_ = rt_.world.create("sweeper");
        // Kept inactive until the volume has its size and body flag, so it is never switched on
        // half set up.
        sweeper_->setActive(false);
        sweeper_->add<game::BlockTaker>();
        auto* v = sweeper_->add<eng::Volume>();
        v->size = {60, 100, 200};
        v->body = true;
        sweeper_->setActive(true);
        road_ = rt_.world.create("road");
        road_->add<Spy>();
    }

    // x is relative to the parent, so a volume's place in the world also depends on where its
    // segment or block stands.
    eng::GameObject* volume(eng::GameObject* parent, const std::string& name, const std::string& tag, float x) {
        eng::GameObject* o = rt_.world.create(name, parent);
        o->setTag(tag);
        o->setLocalPosition({x, 0, 0});
        o->add<eng::Volume>()->size = {20, 80, 140};
        return o;
    }

    void sweepTo(float x) {
        sweeper_->setLocalPosition({x, 0, 0});
        rt_.step();
    }

    eng::GameObject* sweeper_ = nullptr;
};

TEST_F(Sweeper, SegmentEndReportsTheSegmentOnEnteringAndLeaving) {
    eng::GameObject* seg = rt_.world.create("track7", road_);
    volume(seg, "tra", "tra", 500);
    // A reference, not a copy, so the later checks see what each sweep adds.
    const auto& log = road_->get<Spy>()->log;
    sweepTo(0);
    EXPECT_TRUE(log.empty());
    sweepTo(500);
    EXPECT_EQ(log, std::vector<std::string>{"JoinTrack track7"});
    sweepTo(520);
    EXPECT_EQ(log.size(), 1u) << "still touching";
    sweepTo(800);
    EXPECT_EQ(log, (std::vector<std::string>{"JoinTrack track7", "JoinTrack track7"}));
}

TEST_F(Sweeper, BlockEndDeletesThePassedBlock) {
    eng::GameObject* block = rt_.world.create("broo3", road_);
    block->setLocalPosition({1000, 0, 0});
    // World x is 1000 + 3200 = 4200, the second sweep's target. The obstacle at 1000 + 200 = 1200
    // is the first.
    volume(block, "brocoli", "brocoli", 3200);
    const eng::ObjRef obstacle(volume(block, "low", "engel", 200));
    // Tells whether the block still exists; the raw pointer could not be used for that after the
    // deletion.
    const eng::ObjRef ref(block);
    sweepTo(1200);
    EXPECT_TRUE(ref) << "an obstacle is not the sweeper's business";
    EXPECT_TRUE(road_->get<Spy>()->log.empty());
    sweepTo(4200);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(obstacle);
}

}  // namespace
}  // namespace worldtest
