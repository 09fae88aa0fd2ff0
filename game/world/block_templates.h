#pragma once
// Turns a block grid into a block template: the same template items a
// .prefab file would hold (so every object and component is checked the same
// way), written at the grid's file and lines.
#include <vector>

#include "engine/data/document.h"
#include "game/world/block_grid.h"

namespace eng {
class Runtime;
class GameObject;
}  // namespace eng

namespace game {

inline constexpr const char* kCoinTemplate = "items/coin";
inline constexpr const char* kRockyTemplate = "items/rocky";
inline constexpr const char* kNoRockyTemplate = "items/norocky";
// A jump arc of coins rises from kArcBase to kArcBase + kArcRise above the
// road: high enough for a jumping rider, never on the forward probe's line.
inline constexpr float kArcBase = 9;
inline constexpr float kArcRise = 7;

// A tutorial block is laid at (3200 k, 0, -4) on the course (CreaTuts), in
// place of the course's first blocks: its objects are drawn from course x
// 4550 (the first segment starts at 4400 and its block lies 150 into it) and
// 21 units to the left, so that its lanes are the road's (blocks lie at z -25).
inline constexpr float kTutorialOriginX = 4550;
inline constexpr float kTutorialOriginZ = -21;
// Hint triggers stand above the road, out of the way of the rider's own
// volumes and its forward probe; the rider's "cern" volume rides at this height.
inline constexpr float kHintY = 70;

// The template items of one block, as a .prefab file would spell them.
eng::DataNode blockItems(const BlockGrid& grid, const CellLegend& legend);

// Builds the block's template; nullptr with the error.
eng::GameObject* buildBlockTemplate(eng::Runtime& rt, const BlockGrid& grid, const CellLegend& legend,
                                    eng::DataError& err);

}  // namespace game
