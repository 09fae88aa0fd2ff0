// The compact block format: reading lane grids and their legend, the
// fairness rules, the templates made from them, and the game's own 53 blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/data/document.h"
#include "game/world/block_grid.h"
#include "game/world/block_header.h"
#include "game/world/block_rules.h"
#include "game/world/block_templates.h"
#include "game/world/world_content.h"
#include "tests/world/world_fixture.h"

namespace worldtest {
namespace {

namespace fs = std::filesystem;
using game::BlockGrid;
using game::BlockRule;
using game::CellLegend;

const std::string kBlocksDir = std::string(LR_DATA_DIR) + "/blocks";

// Reads the shipped legend by loading the whole blocks folder and dropping the grids, so the cases
// below depend on the characters the game's data defines. The check is an EXPECT because ASSERT
// cannot be used in a function that returns a value.
CellLegend gameLegend() {
    CellLegend legend;
    std::vector<BlockGrid> grids;
    eng::DataError err;
    EXPECT_TRUE(game::loadBlockFolder(kBlocksDir, legend, grids, err)) << err.str();
    return legend;
}

// 40 rows near end first: all empty but two bonus slots, then the given rows
// from row `from` on.
std::vector<std::string> grid(int from, std::vector<std::string> rows) {
    std::vector<std::string> g(40, "...");
    g[0] = "*..";
    g[1] = "..*";
    // Given rows overwrite what is there, so starting at row 0 or 1 replaces the bonus slots too.
    // The index is not checked: from plus the number of rows must stay within 40.
    for (std::size_t i = 0; i < rows.size(); ++i) g[static_cast<std::size_t>(from) + i] = rows[i];
    return g;
}

std::string blockText(const std::string& head, const std::vector<std::string>& nearFirst,
                      const std::string& extra = "") {
    std::string t = head + "\n" + extra;
    for (auto it = nearFirst.rbegin(); it != nearFirst.rend(); ++it) t += "  " + *it + "\n";
    return t;
}

// ---- reading ----------------------------------------------------------------

struct ParseCase {
    const char* label;
    std::string text;  // a blocks file
    int line;          // where the error is
    const char* says;
};
// GoogleTest finds this overload by argument lookup and prints the label in place of the whole
// block text; the other case types do the same.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.label; }


class BlockFormatErrors : public ::testing::TestWithParam<ParseCase> {};

TEST_P(BlockFormatErrors, NameTheFileLineAndTheMistake) {
    const ParseCase& c = GetParam();
    const CellLegend legend = gameLegend();
    std::vector<eng::DataNode> items;
    eng::DataError err;
    // The text has to be a well-formed document, so that the failure below can come from
    // parseBlocks alone.
    ASSERT_TRUE(eng::parseDocument(c.text, "test.blocks", items, err)) << err.str();
    std::vector<BlockGrid> grids;
    EXPECT_FALSE(game::parseBlocks(items, legend, grids, err));
    // parseBlocks is not given the file name; it has to reach the error through the parsed items.
    EXPECT_EQ(err.file, "test.blocks");
    EXPECT_EQ(err.line, c.line) << err.str();
    EXPECT_NE(err.message.find(c.says), std::string::npos) << err.str();
}

// Changes one row of an otherwise valid block. Row 1 holds the second bonus slot, so replacing it
// with an empty row leaves one slot, which is the OneSlot case.
std::vector<std::string> withRow(int row, const std::string& text) {
    std::vector<std::string> g = grid(0, {});
    g[static_cast<std::size_t>(row)] = text;
    return g;
}

// Row r (near end first) of a 40-row block sits on file line 41 - r (line 1 is the block).
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockFormatErrors,
    ::testing::Values(
        ParseCase{"UnknownCharacter", blockText("block b9 kind=normal", withRow(5, ".Q.")), 36, "'Q' is not in the legend"},
        ParseCase{"RowTooWide", blockText("block b9 kind=normal", withRow(7, "....")), 34, "a row is 3 characters"},
        ParseCase{"TooFewRows", blockText("block b9 kind=normal", std::vector<std::string>(39, "*..")), 1, "has 39 rows"},
        ParseCase{"OneSlot", blockText("block b9 kind=normal", withRow(1, "...")), 1, "1 bonus slots"},
        ParseCase{"FiveSlots", blockText("block b9 kind=normal", grid(10, {"***"})), 1, "5 bonus slots"},
        ParseCase{"IndexOfAnotherKind", blockText("block b3 kind=normal", grid(0, {})), 1, "named b8..b31"},
        ParseCase{"UnknownKind", blockText("block b3 kind=easy", grid(0, {})), 1, "needs kind="},
        ParseCase{"TutorialName", blockText("block tut2 kind=tutorial", grid(0, {})), 1, "tut0 and tut1"},
        ParseCase{"GateOutsideHighBlocks", blockText("block b9 kind=normal", grid(0, {}), "  rocky row=2\n"), 2,
                  "only high blocks"},
        ParseCase{"HighBlockWithoutItsEnd", blockText("block b45 kind=high", grid(0, {}), "  rocky row=2\n"), 1,
                  "needs 'rocky row=N' and 'norocky row=N'"},
        ParseCase{"GateOffTheBlock", blockText("block b45 kind=high", grid(0, {}), "  rocky row=40\n"), 2, "row=0..39"},
        ParseCase{"MovingTrainCutShort",
                  blockText("block b9 kind=normal", grid(3, std::vector<std::string>(15, "t.."))), 24,
                  "whole pieces of 16 rows"},
        ParseCase{"BusAndAHalf", blockText("block b9 kind=normal", grid(3, std::vector<std::string>(5, "..B"))), 34,
                  "whole pieces of 3 rows"}),
    [](const auto& info) { return std::string(info.param.label); });

struct LegendCase {
    const char* label;
    const char* text;
    const char* says;
};
void PrintTo(const LegendCase& c, std::ostream* os) { *os << c.label; }


class LegendErrors : public ::testing::TestWithParam<LegendCase> {};

TEST_P(LegendErrors, AreCaught) {
    std::vector<eng::DataNode> items;
    eng::DataError err;
    ASSERT_TRUE(eng::parseDocument(GetParam().text, "cells.legend", items, err));
    CellLegend legend;
    EXPECT_FALSE(game::parseLegend(items, legend, err));
    // Each text has a valid first line and its mistake on the second, so the expected line is the
    // same for all cases.
    EXPECT_EQ(err.line, 2) << err.str();
    EXPECT_NE(err.message.find(GetParam().says), std::string::npos) << err.str();
}

// The cases cover a character described twice, a malformed one, a missing or unknown key, and keys
// that need or exclude each other: a fixed fit needs rows, a stretched one needs an item, and a
// bonus slot can't also be an obstacle.
INSTANTIATE_TEST_SUITE_P(
    Cases, LegendErrors,
    ::testing::Values(LegendCase{"Twice", "cell . kind=free\ncell . kind=full\n", "described twice"},
                      LegendCase{"TwoCharacters", "cell . kind=free\ncell ab kind=free\n", "one character"},
                      LegendCase{"NoKind", "cell . kind=free\ncell c coin=0\n", "needs kind="},
                      LegendCase{"FixedWithoutRows", "cell . kind=free\ncell B kind=full item=items/bus fit=fixed\n",
                                 "needs rows="},
                      LegendCase{"StretchWithoutItem", "cell . kind=free\ncell T kind=full fit=stretch\n", "needs an item="},
                      LegendCase{"SlotWithAnObstacle", "cell . kind=free\ncell * kind=low slot=1\n", "bonus slot"},
                      LegendCase{"UnknownKey", "cell . kind=free\ncell c kind=free color=red\n", "not 'color'"}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- fairness -----------------------------------------------------------------

struct RuleCase {
    const char* label;
    std::vector<std::string> rows;  // near end first
    // Turns on the stricter beginner check: the row "l.l" breaks a rule with it and passes without
    // it.
    bool beginner;
    bool fair;
    // Fair cases leave this and the row as fillers; the test returns before comparing them.
    BlockRule rule;  // the first rule broken
    int row;
};
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.label; }


class FairnessRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(FairnessRules, FindTheFirstUnfairRow) {
    const RuleCase& c = GetParam();
    const auto breaks = game::findRuleBreaks(c.rows, gameLegend(), c.beginner);
    if (c.fair) {
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(breaks.empty()) << breaks.front().what;
        return;
    }
    // An ASSERT, since the lines below read the first element.
    ASSERT_FALSE(breaks.empty());
    // Only the first break is compared; the list may hold further ones caused by the same rows.
    EXPECT_EQ(breaks.front().rule, c.rule) << breaks.front().what;
    EXPECT_EQ(breaks.front().row, c.row) << breaks.front().what;
}

// Fills the middle lane with a train from end to end and swaps in two rows. With "xT." at row 10
// and ".Tx" at row 30 each row still has an open lane, but the rider must be on the right at 10
// and on the left at 30, and the train bars the crossing, so the break is at row 30.
std::vector<std::string> middleTrainWith(int r1, const std::string& a, int r2, const std::string& b) {
    std::vector<std::string> g(40, ".T.");
    g[0] = "*T.";
    g[1] = ".T*";
    g[static_cast<std::size_t>(r1)] = a;
    g[static_cast<std::size_t>(r2)] = b;
    return g;
}

// Several cases sit on both sides of a limit. A lane switch between rows 5 and 13 passes, between
// 5 and 12 it is too soon. A full cell 5 rows after a jump in its lane is refused, 7 rows after is
// fine. Two jump barriers pass 3 rows apart (one jump) or 6 apart (two jumps), but not 5 apart.
// These spacing rules look at the lane itself: the free lanes beside it do not excuse a break.
// Changing a distance in the rules moves these cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, FairnessRules,
    ::testing::Values(
        RuleCase{"EmptyRoad", grid(0, {}), true, true, {}, 0},
        RuleCase{"AllLanesFull", grid(9, {"TxB", "TxB", "TxB"}), false, false, BlockRule::NoOpenLane, 9},
        RuleCase{"AllLanesJumpOrDuck", grid(9, {"lhl"}), false, true, {}, 0},
        RuleCase{"SwitchWithRoom", grid(5, {"x.x", ".c.", ".c.", ".c.", ".c.", ".c.", ".c.", ".c.", "xx."}), false, true,
                 {}, 0},
        RuleCase{"SwitchTooSoon", grid(5, {"x.x", ".c.", ".c.", ".c.", ".c.", ".c.", ".c.", "xx."}), false, false,
                 BlockRule::SwitchTooSoon, 12},
        RuleCase{"SharedLaneIsNoSwitch", grid(5, {"x..", "..x"}), false, true, {}, 0},
        RuleCase{"NoWayAcrossATrain", middleTrainWith(10, "xT.", 30, ".Tx"), false, false, BlockRule::NoWayThrough, 30},
        RuleCase{"TrainRightAfterAJump", grid(5, {"l..", "...", "...", "...", "...", "T.."}), false, false,
                 BlockRule::FullAfterAction, 10},
        RuleCase{"TrainWellAfterAJump", grid(5, {"l..", "...", "...", "...", "...", "...", "...", "T.."}), false, true,
                 {}, 0},
        RuleCase{"WallRightAfterADuck", grid(5, {"..h", "...", "..x"}), false, false, BlockRule::FullAfterAction, 7},
        RuleCase{"JumpThenDuckTooClose", grid(5, {".l.", "...", "...", "...", ".h."}), false, false,
                 BlockRule::ActionsTooClose, 9},
        RuleCase{"TwoBarriersOneJump", grid(5, {".l.", "...", "...", ".l."}), false, true, {}, 0},
        RuleCase{"TwoBarriersNeitherOneJumpNorTwo", grid(5, {".l.", "...", "...", "...", "...", ".l."}), false, false,
                 BlockRule::ActionsTooClose, 10},
        RuleCase{"TwoBarriersTwoJumps", grid(5, {".l.", "...", "...", "...", "...", "...", ".l."}), false, true, {}, 0},
        RuleCase{"BeginnerWithTwoObstaclesInARow", grid(5, {"l.l"}), true, false, BlockRule::BeginnerCrowded, 5},
        RuleCase{"SameRowInANormalBlock", grid(5, {"l.l"}), false, true, {}, 0},
        RuleCase{"CoinsDoNotCrowdABeginner", grid(5, {"cTc"}), true, true, {}, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// The game's own blocks, read from their grids: every one leaves a way
// through, and the tutorial pair does so end to end.
TEST(GameBlocks, AllFiftyThreeAreFair) {
    CellLegend legend;
    std::vector<BlockGrid> grids;
    eng::DataError err;
    ASSERT_TRUE(game::loadBlockFolder(kBlocksDir, legend, grids, err)) << err.str();
    ASSERT_EQ(grids.size(), 53u);
    // One counter for each block kind, indexed by the numeric value of the enum, so reordering the
    // kinds changes what the expected list below means.
    std::vector<int> perKind(7, 0);
    for (const BlockGrid& g : grids) {
        ++perKind[static_cast<std::size_t>(g.kind)];
        const auto breaks = game::findRuleBreaks(g, legend);
        EXPECT_TRUE(breaks.empty()) << g.name << ": " << breaks.front().what;
        // Tutorial blocks are left out of the index range check; they are named tut0 and tut1
        // rather than by a b number.
        if (g.kind != game::BlockKind::Tutorial) {
            const game::BlockKindInfo& k = game::kindInfo(g.kind);
            EXPECT_GE(g.index, k.first) << g.name;
            EXPECT_LE(g.index, k.last) << g.name;
        }
    }
    // The counts add up to 53. A block moved from one kind to another fails here even though the
    // total still matches.
    EXPECT_EQ(perKind, (std::vector<int>{8, 24, 5, 4, 4, 6, 2}));
    // The two 40-row tutorial blocks are joined into one road of 80 rows and checked again, since
    // a break across the join can't show up when each is checked alone.
    const BlockGrid road = game::tutorialRoad(grids);
    EXPECT_EQ(road.rowCount(), 80);
    EXPECT_TRUE(game::findRuleBreaks(road, legend).empty());
}

// Later kinds are harder: beginners never put two obstacles side by side,
// normal blocks often do, and some of them send trains toward the rider.
TEST(GameBlocks, LaterKindsAreHarder) {
    CellLegend legend;
    std::vector<BlockGrid> grids;
    eng::DataError err;
    ASSERT_TRUE(game::loadBlockFolder(kBlocksDir, legend, grids, err)) << err.str();
    int normalsWithPairs = 0, movingTrains = 0;
    for (const BlockGrid& g : grids) {
        bool pair = false;
        for (const std::string& row : g.rows) {
            int obstacles = 0;
            // The lookup is used without a null check because loading refuses characters that are
            // not in the legend. Every kind but Free counts as an obstacle, so barriers count as
            // well as trains, and coin cells do not.
            for (char c : row) obstacles += legend.find(c)->kind != game::CellKind::Free ? 1 : 0;
            pair = pair || obstacles >= 2;
            if (g.kind == game::BlockKind::Beginner) {
                EXPECT_LE(obstacles, 1) << g.name;
            }
        }
        if (g.kind == game::BlockKind::Normal) {
            normalsWithPairs += pair ? 1 : 0;
            // Counts rows that contain a moving train, not trains; a row with two of them counts
            // once.
            for (const std::string& row : g.rows) movingTrains += row.find('t') != std::string::npos ? 1 : 0;
        }
    }
    EXPECT_GE(normalsWithPairs, 18);
    // A moving train takes whole pieces of 16 rows, so 64 rows amount to four pieces when none run
    // side by side.
    EXPECT_GE(movingTrains, 16 * 4);
}

// ---- templates --------------------------------------------------------------

using BlockTemplates = WorldTest;

TEST_F(BlockTemplates, CellsBecomeObjectsInTheirLanes) {
    const CellLegend legend = gameLegend();
    std::vector<std::string> rows = grid(0, {});
    for (int r = 2; r <= 5; ++r) rows[static_cast<std::size_t>(r)] = "T..";
    // Roof coin cells carry the train on: with rows 2 to 5 they make a single train up to row 7.
    rows[6] = rows[7] = "C..";
    // Sixteen rows, the length of one whole moving piece.
    for (int r = 10; r < 26; ++r) rows[static_cast<std::size_t>(r)] = "..t";
    rows[30] = rows[31] = rows[33] = rows[34] = ".o.";
    // This cell stands for two things, the barrier and the middle coin of the arc, so the four
    // coin cells around it give five coins.
    rows[32] = ".j.";
    BlockGrid g;
    g.name = "b20";
    g.kind = game::BlockKind::Normal;
    g.index = 20;
    g.rows = rows;
    // The grid is built by hand and skips the parser, so it has to supply a source line for each
    // of its 40 rows itself.
    g.rowLines.assign(40, 1);
    g.file = "test.blocks";
    eng::DataError err;
    eng::GameObject* t = game::buildBlockTemplate(rt_, g, legend, err);
    ASSERT_NE(t, nullptr) << err.str();
    EXPECT_FALSE(t->activeSelf()) << "switched on once placed";

    std::vector<const eng::GameObject*> trains, arc, drives, roofCoins;
    for (const eng::GameObject* c : t->children()) {
        if (c->name() == "train") trains.push_back(c);
        if (c->name() == "cnnc0") arc.push_back(c);
        if (c->hasTag("b")) drives.push_back(c);
        // Roof coins are told from the others by height; they lie at 46.
        if (c->name() == "coin" && c->localPosition().y > 40) roofCoins.push_back(c);
    }
    // Rows 2..7 of the left lane are one train, 480 long, the roof coins on it.
    ASSERT_EQ(trains.size(), 1u);
    // A row is 80 long, so rows 2 to 7 reach from 160 to 640 and their middle is 400. The left
    // lane is at z -30, the middle one at 0 and the right one at 30. Scale 4.8 for a length of 480
    // means the model is 100 long.
    EXPECT_EQ(trains[0]->localPosition(), (eng::Vec3{400, 0, -30}));
    EXPECT_FLOAT_EQ(trains[0]->localScale().x, 4.8f);
    ASSERT_EQ(roofCoins.size(), 2u);
    // The first roof coin is in row 6, whose centre is 6 * 80 + 40 = 520.
    EXPECT_EQ(roofCoins[0]->localPosition(), (eng::Vec3{520, 46, -30}));
    // The driving train keeps rows 10..25 of the right lane.
    ASSERT_EQ(drives.size(), 1u);
    // Rows 10 to 25 reach from 800 to 2080, with the middle at 1440.
    EXPECT_EQ(drives[0]->localPosition(), (eng::Vec3{1440, 0, 30}));
    EXPECT_NE(drives[0]->get<eng::Animator>(), nullptr);
    // Five coins of one group arc over the barrier at row 32.
    ASSERT_EQ(arc.size(), 5u);
    // Row 30 has its centre at 30 * 80 + 40 = 2440, and each further row adds 80. The coins were
    // collected in child order, so this checks their order too.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(arc[static_cast<std::size_t>(i)]->localPosition().x, 2440.0f + 80.0f * static_cast<float>(i));
    EXPECT_LT(arc[0]->localPosition().y, arc[1]->localPosition().y);
    EXPECT_LT(arc[1]->localPosition().y, arc[2]->localPosition().y);
    // The middle coin is the top of the arc; the checks around it want the outer coins lower,
    // level with each other and still above the base.
    EXPECT_NEAR(arc[2]->localPosition().y, game::kArcBase + game::kArcRise, 0.01f);
    EXPECT_GT(arc[0]->localPosition().y, game::kArcBase);
    EXPECT_NEAR(arc[4]->localPosition().y, arc[0]->localPosition().y, 0.01f);
    EXPECT_NE(t->find("low"), nullptr);
    // Row 32 has its centre at 2600, right below the third coin of the arc.
    EXPECT_EQ(t->find("low")->localPosition(), (eng::Vec3{2600, 0, 0}));
    // The two slots, in the header, and the end volume.
    const auto* h = t->get<game::BlockHeader>();
    // The header lists the slots in row order: row 0 on the left at 40, then row 1 on the right at
    // 120.
    ASSERT_EQ(h->items.size(), 2u);
    EXPECT_EQ(h->items[0]->localPosition(), (eng::Vec3{40, 0, -30}));
    EXPECT_EQ(h->items[1]->localPosition(), (eng::Vec3{120, 0, 30}));
    const eng::GameObject* end = t->child("brocoli");
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->hasTag("brocoli"));
    // The end volume lies where the block ends, at 40 rows * 80 = 3200.
    EXPECT_EQ(end->localPosition().x, 3200.0f);
    EXPECT_NE(end->get<eng::Volume>(), nullptr);
    // Children come in row order, near end first: the block's coin lines are
    // walked that way when the road is cleared.
    float lastX = -1;
    for (const eng::GameObject* c : t->children()) {
        // Left out of the order check: the train's position is the middle of several rows, and the
        // end volume belongs to no row.
        if (c->name() == "brocoli" || c->name() == "train") continue;
        // Equal positions are allowed, as objects in different lanes can share a row.
        EXPECT_GE(c->localPosition().x, lastX) << c->name();
        lastX = c->localPosition().x;
    }
}

TEST_F(BlockTemplates, EveryRegisteredBlockIsComplete) {
    for (int i = -2; i <= 50; ++i) {
        // -2 and -1 become tut0 and tut1, and 0 to 50 become b0 to b50, which makes 53 paths.
        const std::string path = i < 0 ? "blocks/tut" + std::to_string(i + 2) : "blocks/b" + std::to_string(i);
        const eng::GameObject* t = rt_.resources.prefab(path);
        ASSERT_NE(t, nullptr) << path;
        const auto* h = t->get<game::BlockHeader>();
        ASSERT_NE(h, nullptr) << path;
        // Two to four bonus slots, the same limits that make the parser refuse one and five.
        EXPECT_GE(h->items.size(), 2u) << path;
        EXPECT_LE(h->items.size(), 4u) << path;
        ASSERT_NE(t->child("brocoli"), nullptr) << path;
        const bool high = i >= 45;
        // Comparing with the flag checks both ways: high blocks must have the two gates, all
        // others must not.
        EXPECT_EQ(t->child("rocky") != nullptr, high) << path;
        EXPECT_EQ(t->child("norocky") != nullptr, high) << path;
        if (high) {
            // Both gates start switched off, and so do the extra coins in the blocks that have
            // them.
            EXPECT_FALSE(t->child("rocky")->activeSelf()) << path;
            EXPECT_FALSE(t->child("norocky")->activeSelf()) << path;
            if (const eng::GameObject* coins = t->child("hCoins")) {
                EXPECT_FALSE(coins->activeSelf()) << path;
            }
        }
        // No coin lies on the forward probe's line (height 8 at ride height),
        // or the probe would sweep it away before the rider takes it.
        std::vector<const eng::GameObject*> todo{t};
        // Walks the whole tree with a list of its own, because coins may sit deeper than the
        // direct children. Inactive objects are visited too, so coins that are switched on later
        // are held to the same rule.
        while (!todo.empty()) {
            const eng::GameObject* o = todo.back();
            todo.pop_back();
            for (const eng::GameObject* c : o->children()) todo.push_back(c);
            if (!o->hasTag("gold")) continue;
            const eng::Aabb box = o->get<eng::Volume>()->worldBox();
            // The box must lie wholly above or wholly below 8. One reaching from 6 to 10 fails,
            // and so does one that just touches 8.
            EXPECT_TRUE(box.min.y > 8 || box.max.y < 8) << path << ": " << o->name() << " at " << o->localPosition().x;
        }
        for (const eng::GameObject* c : t->children())
            if (c->hasTag("b")) {
                EXPECT_NE(c->get<eng::Animator>(), nullptr) << path;
            }
    }
}

// ---- boot checks ------------------------------------------------------------

struct BootCase {
    const char* label;
    const char* file;  // under blocks/
    // The first match is the one replaced, so the text must be long enough to pick out the
    // intended line.
    const char* from;  // text replaced once
    const char* to;
    const char* says;
};
void PrintTo(const BootCase& c, std::ostream* os) { *os << c.label; }


class BlockBootErrors : public ::testing::TestWithParam<BootCase> {
protected:
    // A data folder with just what the blocks need.
    void SetUp() override {
        // The label keeps the folders of different cases apart when they run at the same time.
        dir_ = fs::temp_directory_path() / ("lr_world_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "_" + GetParam().label);
        // Clears what an aborted run may have left under the same name.
        fs::remove_all(dir_);
        // A recursive copy makes the target folder itself but not its parents, so these have to
        // exist first.
        fs::create_directories(dir_ / "prefabs");
        fs::create_directories(dir_ / "anims");
        fs::copy(kBlocksDir, dir_ / "blocks", fs::copy_options::recursive);
        fs::copy(std::string(LR_DATA_DIR) + "/prefabs/items", dir_ / "prefabs/items", fs::copy_options::recursive);
        fs::copy(std::string(LR_DATA_DIR) + "/anims/world", dir_ / "anims/world", fs::copy_options::recursive);
    }
    // Runs after a failed ASSERT as well, so the copy does not stay behind.
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_P(BlockBootErrors, StopTheBootAtTheirLine) {
    const BootCase& c = GetParam();
    const fs::path file = dir_ / "blocks" / c.file;
    std::stringstream in;
    in << std::ifstream(file).rdbuf();
    std::string text = in.str();
    const std::size_t at = text.find(c.from);
    // The texts quote the shipped files to the space, so an edit to those blocks or the legend can
    // stop the test here; the case then needs the new wording.
    ASSERT_NE(at, std::string::npos) << c.from;
    // One more than the line breaks before the match. The replacements keep the number of line
    // breaks, so the line is still right in the changed file.
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    text.replace(at, std::string(c.from).size(), c.to);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // boot reads it.
    std::ofstream(file) << text;

    // Declared before the runtime, which is given a pointer to it, and so destroyed after it.
    eng::MemoryStore store;
    eng::RuntimeConfig cfg;
    cfg.dataDir = dir_.string();
    cfg.store = &store;
    eng::Runtime rt(cfg);
    game::installGame(rt);
    eng::DataError err;
    EXPECT_FALSE(rt.boot(err));
    // The colons on both sides make the line number match as a whole: 15 would not pass for 150.
    EXPECT_NE(err.str().find(std::string(c.file) + ":" + std::to_string(line) + ":"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
}

// One case for each stage that can refuse the data: a well-formed block that breaks a fairness
// rule, a legend entry naming a template that does not exist, and a row of four characters that
// can't be read.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockBootErrors,
    ::testing::Values(
        // b13's second gate (row 15) closed in all three lanes.
        BootCase{"UnfairBlock", "normal.blocks", "  xx.   # 15\n", "  TTT   # 15\n", "no open lane"},
        BootCase{"MissingTemplate", "cells.legend", "item=items/bus", "item=items/lorry", "no template 'items/lorry'"},
        BootCase{"BrokenRow", "tutorial.blocks", "  .d.\n", "  .dd.\n", "a row is 3 characters"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace worldtest
