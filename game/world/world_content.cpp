/*
 * Turns the block grids on disk into prefabs when the resource source runs. Loading goes from
 * reading the folder to checking the legend's items, then the fairness of the grids, and only then
 * to building. A grid that fails a check therefore stops the load before a single block is
 * registered.
 */
#include "game/world/world_content.h"

#include <filesystem>

#include "engine/runtime.h"
#include "game/world/block_rules.h"
#include "game/world/block_templates.h"

namespace game {
namespace fs = std::filesystem;
using eng::DataError;

namespace {

bool templateExists(eng::Runtime& rt, const std::string& path, const std::string& file, int line, DataError& err) {
    DataError inner;
    if (rt.resources.prefab(path, inner)) return true;
    // An error that names a file comes from the template itself and is kept; otherwise the message
    // points at the legend line that asked for it.
    err = inner.file.empty() ? DataError{file, line, "no template '" + path + "' (data/prefabs/" + path + ".prefab)"}
                             : inner;
    return false;
}

bool checkLegendItems(eng::Runtime& rt, const CellLegend& legend, const std::string& file, DataError& err) {
    for (const CellType& t : legend.types())
        if (!t.item.empty() && !templateExists(rt, t.item, file, t.line, err)) return false;
    // These templates are required whatever the legend says, so there is no line to blame and 0 is
    // passed.
    for (const char* path : {kCoinTemplate, kRockyTemplate, kNoRockyTemplate})
        if (!templateExists(rt, path, file, 0, err)) return false;
    return true;
}

bool checkFair(const BlockGrid& g, const CellLegend& legend, DataError& err) {
    const std::vector<RuleBreak> breaks = findRuleBreaks(g, legend);
    if (breaks.empty()) return true;
    const RuleBreak& b = breaks.front();
    // Only the first break is reported. Its row is an index into rowLines, which turns it into a
    // line of the source file.
    err = {g.file, g.rowLines[static_cast<std::size_t>(b.row)], "block " + g.name + ": " + ruleName(b.rule) + ": " + b.what};
    return false;
}

}  // namespace

BlockGrid tutorialRoad(const std::vector<BlockGrid>& grids) {
    BlockGrid road;
    road.name = "tut0+tut1";
    road.kind = BlockKind::Tutorial;
    // The outer loop fixes the order as tut0, then tut1, however the grids were read. Rows and
    // rowLines grow together: if tut0 has 10 rows, row 12 of the road is row 2 of tut1 and still
    // reports its own line.
    for (const char* name : {"tut0", "tut1"})
        for (const BlockGrid& g : grids)
            if (g.name == name) {
                if (road.file.empty()) road.file = g.file, road.line = g.line;
                road.rows.insert(road.rows.end(), g.rows.begin(), g.rows.end());
                road.rowLines.insert(road.rowLines.end(), g.rowLines.begin(), g.rowLines.end());
            }
    return road;
}

bool loadWorldBlocks(eng::Runtime& rt, DataError& err) {
    const fs::path folder = fs::path(rt.resources.dataDir()) / "blocks";
    std::error_code ec;
    // The error_code form reports a missing folder as false instead of throwing.
    if (!fs::is_directory(folder, ec)) return true;
    CellLegend legend;
    std::vector<BlockGrid> grids;
    if (!loadBlockFolder(folder.string(), legend, grids, err)) return false;
    if (!checkLegendItems(rt, legend, (folder / "cells.legend").string(), err)) return false;
    // Tutorial grids are skipped here because the joined road below covers them.
    for (const BlockGrid& g : grids)
        if (g.kind != BlockKind::Tutorial && !checkFair(g, legend, err)) return false;
    if (!checkFair(tutorialRoad(grids), legend, err)) return false;
    for (const BlockGrid& g : grids) {
        eng::GameObject* proto = buildBlockTemplate(rt, g, legend, err);
        if (!proto) return false;
        rt.resources.addPrefab(g.path(), proto);
    }
    return true;
}

void installWorldContent(eng::Runtime& rt) {
    rt.resources.addSource([](eng::Runtime& r, DataError& err) { return loadWorldBlocks(r, err); });
}

}  // namespace game
