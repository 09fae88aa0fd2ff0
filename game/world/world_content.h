#pragma once
// The run world's own content: at boot the obstacle blocks are read from
// their lane grids (data/blocks, docs/blocks.md), checked for fairness and
// registered as the templates "blocks/b0".."blocks/b50", "blocks/tut0" and
// "blocks/tut1".
#include <vector>

#include "engine/data/document.h"
#include "game/world/block_grid.h"

namespace eng {
class Runtime;
}

namespace game {

// Call before Runtime::boot().
void installWorldContent(eng::Runtime& rt);

// What the source does at boot; a data folder without blocks/ has none.
bool loadWorldBlocks(eng::Runtime& rt, eng::DataError& err);

// The tutorial blocks are laid end to end, so they are checked as one road.
BlockGrid tutorialRoad(const std::vector<BlockGrid>& grids);

}  // namespace game
