#pragma once
// Fairness of a block, read from its grid alone: a rider at 11 units per
// frame who can change lane (165 units of travel), jump (440, clears low
// cells) and duck (440, passes under high cells) always has a way through.
// A cheap check on the drawing, run when the blocks load; it knows nothing of
// the real clips.
#include <string>
#include <vector>

#include "game/world/block_grid.h"

namespace game {

enum class BlockRule {
    NoOpenLane,         // a row where all three lanes are full
    NoWayThrough,       // no lane sequence reaches this row without touching a full cell
    SwitchTooSoon,      // two rows that need different lanes, closer than kSwitchSpacing
    FullAfterAction,    // a full cell closer than kLandingSpacing behind a low or high one in its lane
    ActionsTooClose,    // two low/high cells in one lane that neither one action nor two can take
    BeginnerCrowded,    // a beginner row with fewer than two empty lanes
};

inline constexpr float kSwitchSpacing = 600;   // between decisions that need different lanes
inline constexpr float kLandingSpacing = 500;  // from a jump or duck to a full obstacle in the same lane
inline constexpr float kActionSpacing = 480;   // between two separate jumps or ducks in one lane
inline constexpr int kOneActionRows = 3;       // same-kind cells this close are taken by one action

struct RuleBreak {
    BlockRule rule;
    int row;           // the later row involved (near end is 0)
    int lane = -1;     // -1 when the rule is about the whole row
    std::string what;  // for people
};

const char* ruleName(BlockRule rule);

// Every rule the rows break; `rows` near end first, 3 characters each, all in
// the legend. `beginner` adds the two-free-lanes rule.
std::vector<RuleBreak> findRuleBreaks(const std::vector<std::string>& rows, const CellLegend& legend, bool beginner);

// The rules for one block, as its kind asks for them.
std::vector<RuleBreak> findRuleBreaks(const BlockGrid& grid, const CellLegend& legend);

}  // namespace game
