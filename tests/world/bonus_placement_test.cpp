// When and which pickup the course puts into a block just laid
// (BonusController): the timer in real seconds, the packs of kinds with the
// word's letter first while the word is incomplete, the one ticket of a run,
// no repeat across two packs, and slots that are gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/world/block_header.h"
#include "game/world/bonus_controller.h"
#include "tests/world/world_fixture.h"

namespace worldtest {
namespace {

// A block that only notes the kinds it is sent.
class KindSpy : public eng::ComponentOf<KindSpy> {
public:
    static constexpr const char* kClassName = "KindSpy";
    static void describe(eng::ClassBuilder<KindSpy>& b) { b.message<&KindSpy::SetBonusObject>("SetBonusObject"); }
    std::vector<int> kinds;
    void SetBonusObject(int k) { kinds.push_back(k); }
};

class BonusTest : public WorldTest {
protected:
    explicit BonusTest(std::uint64_t seed = 3) : WorldTest(seed) {}

    // A controller on a course root of its own; it starts in the next frame.
    game::BonusController& controller(int first = 5, int every = 0) {
        eng::GameObject* root = rt_.world.create("road");
        bonus_ = root->add<game::BonusController>();
        bonus_->firstBonusTime = first;
        bonus_->bonusFrequency = every;
        block_ = rt_.world.create("broo0");
        spy_ = block_->add<KindSpy>();
        rt_.step();
        return *bonus_;
    }
    void seconds(int s) {
        for (int i = 0; i < 60 * s; ++i) rt_.step();
    }
    // A block is laid after a second more: with no wait set, it gets a bonus.
    int next() {
        seconds(1);
        eng::send(&bonus_->object(), eng::Name("CheckBonusObject"), block_);
        return spy_->kinds.empty() ? -1 : spy_->kinds.back();
    }
    std::vector<int> next(int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(next());
        return out;
    }

    game::BonusController* bonus_ = nullptr;
    eng::GameObject* block_ = nullptr;
    KindSpy* spy_ = nullptr;
};

struct WordCase {
    const char* word;
    int useword;
    std::vector<int> pack;  // empty: the word is complete, the pack is random
};

std::ostream& operator<<(std::ostream& os, const WordCase& c) { return os << c.word << " " << c.useword; }

class LetterPacks : public BonusTest, public ::testing::WithParamInterface<WordCase> {};

TEST_P(LetterPacks, TheLetterComesFirstUntilTheWordIsComplete) {
    store_.setString("wordofday", GetParam().word);
    store_.setInt("useword", GetParam().useword);
    game::BonusController& b = controller();
    const std::vector<int>& want = GetParam().pack;
    if (want.empty()) {
        EXPECT_EQ(b.wordOk, 1);
        std::vector<int> pack = next(4);
        std::sort(pack.begin(), pack.end());
        EXPECT_EQ(pack, (std::vector<int>{0, 1, 2, 3}));
        EXPECT_EQ(b.packCount, 2) << "the first random pack, and the next one made";
        return;
    }
    EXPECT_EQ(b.wordOk, 0);
    EXPECT_EQ(next(static_cast<int>(want.size())), want);
    EXPECT_EQ(b.typeLimit, static_cast<int>(want.size()));
    EXPECT_EQ(b.packCount, 0) << "letter packs are not counted";
}

INSTANTIATE_TEST_SUITE_P(
    Words, LetterPacks,
    ::testing::Values(WordCase{"SUPER", 0, {4, 0, 2}}, WordCase{"SUPER", 1, {4, 1, 2}}, WordCase{"SUPER", 2, {4, 3, 0}},
                      WordCase{"SUPER", 3, {4, 1, 2}}, WordCase{"SUPER", 4, {4, 3, 0, 1}},
                      WordCase{"SUPER", 5, {}},  // all five letters: complete
                      WordCase{"SUPER", 6, {}}, WordCase{"SCOOTER", 5, {4, 2, 0, 1}},
                      WordCase{"SCOOTER", 6, {4, 0, 2, 1}}, WordCase{"", 0, {}},  // no word: complete
                      WordCase{"ÇİLEK", 4, {4, 3, 0, 1}}));  // letters, not bytes

TEST_F(BonusTest, EachPackFollowsTheLettersCollectedWhenItIsMade) {
    store_.setString("wordofday", "SUPER");
    store_.setInt("useword", 2);
    controller();
    EXPECT_EQ(next(2), (std::vector<int>{4, 3}));
    store_.setInt("useword", 4);  // two letters taken: the pack in hand goes on
    EXPECT_EQ(next(), 0);
    EXPECT_EQ(next(3), (std::vector<int>{4, 3, 0}));
    store_.setInt("useword", 5);  // the word is complete
    EXPECT_EQ(next(), 1);
    std::vector<int> pack = next(4);
    EXPECT_EQ(std::count(pack.begin(), pack.end(), 4), 0);
    std::sort(pack.begin(), pack.end());
    EXPECT_EQ(pack, (std::vector<int>{0, 1, 2, 3}));
}

class TicketPack : public BonusTest, public ::testing::WithParamInterface<int> {};

TEST_P(TicketPack, OneRandomPackCarriesTheTicket) {
    game::BonusController& b = controller();
    EXPECT_GE(b.ticketOrder, 2);
    EXPECT_LE(b.ticketOrder, 4);
    b.ticketOrder = GetParam();
    for (int pack = 1; pack <= 6; ++pack) {
        const std::vector<int> kinds = next(4);
        const bool ticket = pack == GetParam();
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 8), ticket ? 1 : 0) << "pack " << pack;
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 3), ticket ? 0 : 1) << "pack " << pack;
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, TicketPack, ::testing::Values(2, 3, 4));

TEST_F(BonusTest, NoTicketWhileTheWordIsIncomplete) {
    store_.setString("wordofday", "SUPER");
    store_.setInt("useword", 2);  // 4, 3, 0 again and again
    game::BonusController& b = controller();
    b.ticketOrder = 2;
    const std::vector<int> kinds = next(15);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 8), 0);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 3), 5);
}

class Seams : public BonusTest, public ::testing::WithParamInterface<int> {
protected:
    Seams() : BonusTest(static_cast<std::uint64_t>(GetParam())) {}
};

TEST_P(Seams, TwoPacksNeverRepeatAKindAcrossTheirSeam) {
    controller();
    std::vector<int> kinds = next(4 * 40);
    for (int& k : kinds)
        if (k == 8) k = 3;
    for (std::size_t p = 0; p < kinds.size(); p += 4) {
        std::set<int> pack(kinds.begin() + static_cast<long>(p), kinds.begin() + static_cast<long>(p + 4));
        EXPECT_EQ(pack, (std::set<int>{0, 1, 2, 3})) << "pack at " << p;
        if (p > 0) {
            EXPECT_NE(kinds[p - 1], kinds[p]) << "seam before " << p;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Random, Seams, ::testing::Values(1, 2, 3, 17, 99));

TEST_F(BonusTest, TheFirstBonusWaitsFiveSecondsLessThanSetThenEachWaitsItsTurn) {
    game::BonusController& b = controller(12, 16);
    EXPECT_EQ(b.firstBonusTime, 7);
    std::vector<int> placedAt;
    for (int s = 1; s <= 45; ++s) {
        const std::size_t before = spy_->kinds.size();
        next();
        if (spy_->kinds.size() > before) placedAt.push_back(s);
    }
    // Whole seconds since the start (at 0): later than 7, then later than 16 after each.
    EXPECT_EQ(placedAt, (std::vector<int>{8, 25, 42}));
    EXPECT_EQ(b.bonusCnt, 3);
}

// With real blocks and real pickups.
TEST_F(BonusTest, ThePickupTakesASlotsPlaceAndAGoneSlotGivesNoneButCounts) {
    game::BonusController& b = controller();
    eng::GameObject* block = rt_.world.instantiate(*rt_.resources.prefab("blocks/b9"));
    block->setActive(true);
    auto* header = block->get<game::BlockHeader>();
    ASSERT_FALSE(header->items.empty());
    std::vector<eng::Vec3> places;
    for (const eng::ObjRef& s : header->items) places.push_back(s->localPosition());

    seconds(1);
    eng::send(&b.object(), eng::Name("CheckBonusObject"), block);
    rt_.world.flushDestroyed();
    const int kind = b.bonusType;
    const char* tags[] = {"mag", "x2", "shi", "gx2", "money", "", "", "", "ticket"};
    std::vector<const eng::GameObject*> gifts;
    for (const eng::GameObject* c : block->children())
        if (c->hasTag(tags[kind])) gifts.push_back(c);
    ASSERT_EQ(gifts.size(), 1u) << "kind " << kind;
    EXPECT_NE(std::find(places.begin(), places.end(), gifts[0]->localPosition()), places.end());
    EXPECT_EQ(b.bonusCnt, 1);

    // Every slot gone: the next bonus finds none.
    for (const eng::ObjRef& s : header->items)
        if (s) rt_.world.destroy(s.get());
    rt_.world.flushDestroyed();
    const std::size_t children = block->childCount();
    seconds(1);
    eng::send(&b.object(), eng::Name("CheckBonusObject"), block);
    rt_.world.flushDestroyed();
    EXPECT_EQ(block->childCount(), children);
    EXPECT_EQ(b.bonusCnt, 2);
    EXPECT_EQ(b.barrayCnt, 2) << "its kind is used up all the same";
}

// The course asks after every block it lays; the first pickup comes in a
// block laid once the first wait is over.
TEST_F(WorldTest, TheCoursePutsPickupsIntoItsBlocks) {
    startCourse();
    auto* bonus = road_->get<game::BonusController>();
    ASSERT_NE(bonus, nullptr);
    rt_.step();
    const int wait = bonus->firstBonusTime;
    for (int i = 0; i < 60 * (wait + 1); ++i) rt_.step();
    EXPECT_EQ(bonus->bonusCnt, 0);
    const int laid = tm().bid;
    for (int i = 0; i < 4 && tm().bid == laid; ++i) retireOldest();
    ASSERT_GT(tm().bid, laid);
    EXPECT_EQ(bonus->bonusCnt, 1);
    rt_.world.flushDestroyed();
    eng::GameObject* block = tm().block(tm().bid - 1);
    const auto& slots = block->get<game::BlockHeader>()->items;
    EXPECT_EQ(std::count_if(slots.begin(), slots.end(), [](const eng::ObjRef& s) { return !s; }), 1)
        << "one slot has made way for the pickup";
}

}  // namespace
}  // namespace worldtest
