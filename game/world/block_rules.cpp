/*
 * Checks a drawn block row by row and collects what would be unfair to a rider. The checks read
 * cells through Reader, which gives the open lanes of a row as three bits, and append their
 * findings to one shared list. No check uses another's result, so their order only sets the order
 * of the report. An empty list means that no rule is broken.
 */
#include "game/world/block_rules.h"

#include <array>

namespace game {

const char* ruleName(BlockRule rule) {
    switch (rule) {
        case BlockRule::NoOpenLane: return "no open lane";
        case BlockRule::NoWayThrough: return "no way through";
        case BlockRule::SwitchTooSoon: return "lane switch too soon";
        case BlockRule::FullAfterAction: return "obstacle right after a jump or duck";
        case BlockRule::ActionsTooClose: return "jumps or ducks too close";
        case BlockRule::BeginnerCrowded: return "beginner row too crowded";
    }
    return "?";
}

namespace {

using Grid = std::vector<std::string>;
constexpr const char* kLaneNames[kLaneCount] = {"left", "middle", "right"};

struct Reader {
    const Grid& rows;
    const CellLegend& legend;

    int count() const { return static_cast<int>(rows.size()); }
    const CellType& at(int row, int lane) const {
        // The result of find is dereferenced as it comes, so each row needs three characters and
        // each of them a legend entry.
        return *legend.find(rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(lane)]);
    }
    CellKind kind(int row, int lane) const { return at(row, lane).kind; }
    bool full(int row, int lane) const { return kind(row, lane) == CellKind::Full; }
    // Lanes a rider may be in at this row, as bits.
    unsigned open(int row) const {
        // Bit l stands for lane l: with only the middle lane full the result is binary 101, and 0
        // means no lane is open.
        unsigned bits = 0;
        for (int l = 0; l < kLaneCount; ++l)
            if (!full(row, l)) bits |= 1u << l;
        return bits;
    }
};

float apart(int r1, int r2) { return static_cast<float>(r2 - r1) * kRowStep; }

std::string rowText(int row) { return "row " + std::to_string(row) + " (x " + std::to_string(row * 80) + ")"; }

void openLanes(const Reader& g, std::vector<RuleBreak>& out) {
    for (int r = 0; r < g.count(); ++r)
        if (g.open(r) == 0) out.push_back({BlockRule::NoOpenLane, r, -1, rowText(r) + " blocks all three lanes"});
}

// Lanes reachable row by row: stay in a lane, or move one lane over between
// two rows while both lanes are clear in both rows (a switch takes about two rows).
void wayThrough(const Reader& g, std::vector<RuleBreak>& out) {
    if (g.count() == 0) return;
    unsigned reach = g.open(0);
    for (int r = 0; r + 1 < g.count(); ++r) {
        const unsigned here = g.open(r), next = g.open(r + 1);
        unsigned now = reach & next;
        for (int a = 0; a < kLaneCount; ++a) {
            if (!(reach & (1u << a))) continue;
            for (int b : {a - 1, a + 1}) {
                if (b < 0 || b >= kLaneCount) continue;
                const unsigned both = (1u << a) | (1u << b);
                if ((here & both) == both && (next & both) == both) now |= 1u << b;
            }
        }
        // Only the first dead end is reported, since nothing beyond it can be reached. If row 0 is
        // itself closed, reach starts at 0 and this check stays silent, leaving that row to
        // openLanes.
        if (now == 0 && reach != 0) {
            out.push_back({BlockRule::NoWayThrough, r + 1, -1, "nothing gets through to " + rowText(r + 1)});
            return;
        }
        reach = now;
    }
}

void switchSpacing(const Reader& g, std::vector<RuleBreak>& out) {
    // Looks back up to 7 rows, as 7 * 80 = 560 is under 600 and 8 * 80 = 640 is not. Rows with no
    // open lane are passed over, as openLanes has them already. The nearest conflict ends the
    // search, so a row is reported at most once.
    for (int r2 = 0; r2 < g.count(); ++r2)
        for (int r1 = r2 - 1; r1 >= 0 && apart(r1, r2) < kSwitchSpacing; --r1)
            if ((g.open(r1) & g.open(r2)) == 0 && g.open(r1) != 0 && g.open(r2) != 0) {
                out.push_back({BlockRule::SwitchTooSoon, r2, -1,
                               rowText(r2) + " needs another lane than " + rowText(r1) + ", only " +
                                   std::to_string(static_cast<int>(apart(r1, r2))) + " units on"});
                break;
            }
}

bool isAction(CellKind k) { return k == CellKind::Low || k == CellKind::High; }

void laneSpacing(const Reader& g, int lane, std::vector<RuleBreak>& out) {
    int lastAction = -1;
    for (int r = 0; r < g.count(); ++r) {
        const CellKind k = g.kind(r, lane);
        // With rows 80 apart, a full cell up to 6 rows (480) after the action breaks the rule, and
        // one 7 rows (560) after does not.
        if (k == CellKind::Full && lastAction >= 0 && apart(lastAction, r) < kLandingSpacing) {
            out.push_back({BlockRule::FullAfterAction, r, lane,
                           std::string("the ") + kLaneNames[lane] + " lane is full at " + rowText(r) +
                               ", too soon after the jump or duck at row " + std::to_string(lastAction)});
            // Forgetting the action keeps the following cells of the same full run from being
            // reported again.
            lastAction = -1;
            continue;
        }
        if (!isAction(k)) continue;
        if (lastAction >= 0) {
            const bool sameKind = g.kind(lastAction, lane) == k;
            // The same kind up to 3 rows on is one action, 4 or 5 rows on (320 or 400) is too
            // close, and from 6 rows (480) it passes as a separate one. A different kind is too
            // close at 1 to 5 rows.
            const bool oneAction = sameKind && r - lastAction <= kOneActionRows;
            if (!oneAction && apart(lastAction, r) < kActionSpacing)
                out.push_back({BlockRule::ActionsTooClose, r, lane,
                               std::string("in the ") + kLaneNames[lane] + " lane " + rowText(r) +
                                   " comes too close after row " + std::to_string(lastAction) +
                                   (sameKind ? " for one jump or duck to take both" : " for a different move")});
        }
        // A low or high run counts from its far end: the rider is past it only there.
        lastAction = r;
    }
}

void beginnerRows(const Reader& g, std::vector<RuleBreak>& out) {
    for (int r = 0; r < g.count(); ++r) {
        int empty = 0;
        // Counts cells without an object, whatever their kind, so a lane holding just a coin or a
        // bonus slot still counts as empty.
        for (int l = 0; l < kLaneCount; ++l) empty += g.at(r, l).item.empty() ? 1 : 0;
        if (empty < 2)
            out.push_back({BlockRule::BeginnerCrowded, r, -1, rowText(r) + " of a beginner block leaves fewer than two empty lanes"});
    }
}

}  // namespace

std::vector<RuleBreak> findRuleBreaks(const std::vector<std::string>& rows, const CellLegend& legend, bool beginner) {
    std::vector<RuleBreak> out;
    const Reader g{rows, legend};
    openLanes(g, out);
    wayThrough(g, out);
    switchSpacing(g, out);
    for (int l = 0; l < kLaneCount; ++l) laneSpacing(g, l, out);
    if (beginner) beginnerRows(g, out);
    return out;
}

std::vector<RuleBreak> findRuleBreaks(const BlockGrid& grid, const CellLegend& legend) {
    const bool beginner = grid.kind == BlockKind::Beginner || grid.kind == BlockKind::Tutorial;
    return findRuleBreaks(grid.rows, legend, beginner);
}

}  // namespace game
