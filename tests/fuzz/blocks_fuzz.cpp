// libFuzzer entry for the obstacle blocks: a document whose `cell` items are
// the legend and whose `block` items are lane grids drawn with it. Any text
// gives blocks or an error with a message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/data/document.h"
#include "game/world/block_grid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<eng::DataNode> items;
    eng::DataError err;
    if (!eng::parseDocument(text, "fuzz.blocks", items, err)) return 0;
    std::vector<eng::DataNode> cells;
    std::vector<eng::DataNode> blocks;
    for (eng::DataNode& n : items) (n.keyword == "cell" ? cells : blocks).push_back(std::move(n));
    game::CellLegend legend;
    if (!game::parseLegend(cells, legend, err)) {
        if (err.message.empty()) std::abort();
        return 0;
    }
    std::vector<game::BlockGrid> grids;
    if (!game::parseBlocks(blocks, legend, grids, err) && err.message.empty()) std::abort();
    return 0;
}
