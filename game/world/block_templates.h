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

// The template items of one block, as a .prefab file would spell them.
eng::DataNode blockItems(const BlockGrid& grid, const CellLegend& legend);

// Builds the block's template; nullptr with the error.
eng::GameObject* buildBlockTemplate(eng::Runtime& rt, const BlockGrid& grid, const CellLegend& legend,
                                    eng::DataError& err);

}  // namespace game
