/*
 * Reads the cell legend and the block files into grids, refusing the first thing that breaks the
 * format's rules with its place in the text. loadBlockFolder() loads the legend first, since each
 * row is checked against it, then the blocks, and last looks at the whole set for repeated and
 * missing names. Each parser returns false with err filled, and its callers pass that straight up.
 * Rows are written far end first but kept near end first, and finishBlock() turns them round once
 * a block is complete.
 */
#include "game/world/block_grid.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace game {
namespace fs = std::filesystem;
using eng::DataError;
using eng::DataNode;

// The numbered ranges join without gaps from 0 to 50, and parseBlock() holds each block's name to
// the range of its kind. Tutorial blocks have no range, only -1, and are named by their own rule.
const std::array<BlockKindInfo, 7>& blockKinds() {
    static const std::array<BlockKindInfo, 7> kinds = {{
        {BlockKind::Beginner, "beginner", 0, 7},
        {BlockKind::Normal, "normal", 8, 31},
        {BlockKind::TunnelEntry, "entry", 32, 36},
        {BlockKind::TunnelExit, "exit", 37, 40},
        {BlockKind::BetweenTunnels, "between", 41, 44},
        {BlockKind::High, "high", 45, 50},
        {BlockKind::Tutorial, "tutorial", -1, -1},
    }};
    return kinds;
}

// A kind missing from the table gets the first entry, Beginner, so the reference is always valid.
const BlockKindInfo& kindInfo(BlockKind kind) {
    for (const BlockKindInfo& k : blockKinds())
        if (k.kind == kind) return k;
    return blockKinds().front();
}

// An unknown symbol gives nullptr. Once parseRow() has accepted a row, later steps use the result
// for its cells without a check.
const CellType* CellLegend::find(char symbol) const {
    for (const CellType& t : types_)
        if (t.symbol == symbol) return &t;
    return nullptr;
}

namespace {

// Returns false in every case, so a parser can report and leave in one statement.
bool fail(DataError& err, const DataNode& n, std::string message) {
    err = n.error(std::move(message));
    return false;
}

// A missing key is no error and leaves out as it was. Callers that require the key start from an
// impossible value such as -1 and let their range check catch it.
bool readInt(const DataNode& n, const char* key, int& out, DataError& err) {
    const std::string* v = n.attr(key);
    if (!v) return true;
    if (!eng::parseIntValue(*v, out)) return fail(err, n, std::string(key) + " expects a whole number, got '" + *v + "'");
    return true;
}

// Refuses misspelt keys, which would otherwise be passed over as if they had been left out.
bool onlyKeys(const DataNode& n, std::initializer_list<const char*> keys, DataError& err) {
    for (const auto& [k, v] : n.attrs) {
        bool known = false;
        for (const char* key : keys) known = known || k == key;
        if (!known) {
            std::string list;
            for (const char* key : keys) list += (list.empty() ? "" : ", ") + std::string(key);
            return fail(err, n, "'" + n.keyword + "' takes " + list + ", not '" + k + "'");
        }
    }
    return true;
}

// Characters the data format itself uses cannot stand for a cell.
bool usableSymbol(char c) { return c > ' ' && c < 127 && c != '#' && c != '=' && c != '[' && c != ']' && c != '"'; }

// The message uses args[0], so parseCell() has to check the arguments before calling this.
bool parseKind(const DataNode& n, CellType& t, DataError& err) {
    const std::string* kind = n.attr("kind");
    if (!kind) return fail(err, n, "cell '" + n.args[0] + "' needs kind=free|low|high|full");
    if (*kind == "free") t.kind = CellKind::Free;
    else if (*kind == "low") t.kind = CellKind::Low;
    else if (*kind == "high") t.kind = CellKind::High;
    else if (*kind == "full") t.kind = CellKind::Full;
    else return fail(err, n, "kind is free, low, high or full, not '" + *kind + "'");
    return true;
}

// item, name, fit, rows, length: what the cell copies and how it lays copies out.
bool parseLayout(const DataNode& n, CellType& t, DataError& err) {
    // The item is read before fit, because stretch and fixed are refused when there is no item to
    // lay out.
    if (const std::string* item = n.attr("item")) t.item = *item;
    if (const std::string* name = n.attr("name")) t.name = *name;
    if (const std::string* fit = n.attr("fit")) {
        if (*fit == "one") t.fit = CellFit::One;
        else if (*fit == "stretch") t.fit = CellFit::Stretch;
        else if (*fit == "fixed") t.fit = CellFit::Fixed;
        else return fail(err, n, "fit is one, stretch or fixed, not '" + *fit + "'");
        if (t.fit != CellFit::One && t.item.empty()) return fail(err, n, "fit=" + *fit + " needs an item=");
    }
    if (!readInt(n, "rows", t.rows, err)) return false;
    // rows goes with fixed and length with stretch. A key given to the wrong fit is an error, so
    // it can't sit in the legend without effect.
    if (n.has("rows") && t.fit != CellFit::Fixed) return fail(err, n, "rows= belongs to fit=fixed");
    if (t.fit == CellFit::Fixed && (!n.has("rows") || t.rows < 1 || t.rows > kBlockRows))
        return fail(err, n, "fit=fixed needs rows=1.." + std::to_string(kBlockRows));
    if (const std::string* len = n.attr("length")) {
        if (t.fit != CellFit::Stretch) return fail(err, n, "length= belongs to fit=stretch");
        if (!eng::parseFloatValue(*len, t.length) || t.length <= 0)
            return fail(err, n, "length expects a number above 0, got '" + *len + "'");
    }
    return true;
}

// coin, slot: what else the cell holds.
bool parseExtras(const DataNode& n, CellType& t, DataError& err) {
    if (const std::string* coin = n.attr("coin")) {
        // The word is tried before the number: coin=arc gives Arc, while coin=1.5 gives Road with
        // coinY 1.5.
        if (*coin == "arc") t.coin = CellCoin::Arc;
        else if (eng::parseFloatValue(*coin, t.coinY)) t.coin = CellCoin::Road;
        else return fail(err, n, "coin is a height or 'arc', not '" + *coin + "'");
    }
    if (const std::string* slot = n.attr("slot")) {
        if (!eng::parseBoolValue(*slot, t.slot)) return fail(err, n, "slot expects 0 or 1, got '" + *slot + "'");
        // Looks at kind, item and coin together, so all three must be read by now; slot=0 is
        // allowed on any cell.
        if (t.slot && (!t.item.empty() || t.coin != CellCoin::None || t.kind != CellKind::Free))
            return fail(err, n, "a bonus slot is a free cell with nothing else in it");
    }
    return true;
}

bool parseCell(const DataNode& n, CellType& t, DataError& err) {
    if (!onlyKeys(n, {"kind", "item", "name", "fit", "rows", "length", "coin", "slot"}, err)) return false;
    if (n.args.size() != 1 || n.args[0].size() != 1 || !usableSymbol(n.args[0][0]))
        return fail(err, n, "'cell' takes one character (not # = [ ] or a quote)");
    t.symbol = n.args[0][0];
    t.line = n.line;
    // The order matters: the slot rule in parseExtras() relies on what the two parsers before it
    // have set, and the chain stops at the first failure.
    return parseKind(n, t, err) && parseLayout(n, t, err) && parseExtras(n, t, err);
}

const BlockKindInfo* kindByWord(const std::string& word) {
    for (const BlockKindInfo& k : blockKinds())
        if (word == k.word) return &k;
    return nullptr;
}

// "b12" -> 12, "tut1" -> 1; false for anything else.
bool nameNumber(const std::string& name, const char* prefix, int& out) {
    const std::string p(prefix);
    // At least one character must follow the prefix, so a bare "b" fails here.
    if (name.size() <= p.size() || name.compare(0, p.size(), p) != 0) return false;
    const std::string digits = name.substr(p.size());
    // Each number has a single spelling: "b0" passes, but "b07" is refused, so one block can't
    // come under two names.
    if (digits.size() > 1 && digits[0] == '0') return false;
    // The digit test comes first and refuses signs, so "b-1" never reaches the number parser.
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           eng::parseIntValue(digits, out);
}

// Handles both 'rocky' and 'norocky', which differ only in the fields they fill. The block's kind
// must be known before this is called.
bool parseGate(const DataNode& n, BlockGrid& g, DataError& err) {
    if (g.kind != BlockKind::High) return fail(err, n, "only high blocks have '" + n.keyword + "'");
    if (!onlyKeys(n, {"row"}, err)) return false;
    int row = -1;
    if (!readInt(n, "row", row, err)) return false;
    if (row < 0 || row >= kBlockRows) return fail(err, n, n.keyword + " needs row=0.." + std::to_string(kBlockRows - 1));
    int& target = n.keyword == "rocky" ? g.rockyRow : g.norockyRow;
    // A row of 0 or more means the gate was already given, as accepted rows are never negative.
    if (target >= 0) return fail(err, n, "a block has one '" + n.keyword + "'");
    target = row;
    (n.keyword == "rocky" ? g.rockyLine : g.norockyLine) = n.line;
    return true;
}

bool parseRideCoins(const DataNode& n, BlockGrid& g, DataError& err) {
    if (g.kind != BlockKind::High) return fail(err, n, "only high blocks have 'hcoins'");
    if (g.hasRideCoins) return fail(err, n, "a block has one 'hcoins'");
    if (!onlyKeys(n, {"lane", "from", "to", "every", "y"}, err)) return false;
    // Filled in place, so a failure can leave it half read; hasRideCoins is set only after every
    // check has passed.
    RideCoins& c = g.rideCoins;
    if (!readInt(n, "lane", c.lane, err) || !readInt(n, "from", c.from, err) || !readInt(n, "to", c.to, err) ||
        !readInt(n, "every", c.every, err))
        return false;
    const std::string* y = n.attr("y");
    if (!y || !eng::parseFloatValue(*y, c.y)) return fail(err, n, "hcoins needs y=HEIGHT");
    if (c.lane < 0 || c.lane >= kLaneCount) return fail(err, n, "lane is 0 (left), 1 (middle) or 2 (right)");
    // from may equal to. every must be at least 1, so a step of zero never gets into a grid.
    if (c.from < 0 || c.to < c.from || c.every < 1) return fail(err, n, "hcoins needs 0 <= from <= to and every >= 1");
    c.line = n.line;
    g.hasRideCoins = true;
    return true;
}

bool parseHint(const DataNode& n, BlockGrid& g, DataError& err) {
    if (g.kind != BlockKind::Tutorial) return fail(err, n, "only tutorial blocks have 'hint'");
    if (!onlyKeys(n, {"row"}, err)) return false;
    // Exactly one argument is taken, and it must match a name in kHintNames letter for letter.
    const bool known = n.args.size() == 1 && std::any_of(std::begin(kHintNames), std::end(kHintNames),
                                                         [&n](const char* h) { return n.args[0] == h; });
    if (!known) return fail(err, n, "a hint is 'hint NAME row=N' with NAME rig, lef, up, dow or tap");
    int row = -1;
    if (!readInt(n, "row", row, err)) return false;
    if (row < 0 || row >= kBlockRows) return fail(err, n, "hint needs row=0.." + std::to_string(kBlockRows - 1));
    // Hints are told apart by name only: two different hints may share a row, but the same name
    // can't come twice.
    for (const HintTrigger& h : g.hints)
        if (h.name == n.args[0]) return fail(err, n, "a block has one hint '" + h.name + "'");
    g.hints.push_back({n.args[0], row, n.line});
    return true;
}

// The row's text arrives as the item's keyword, so a proper row has no arguments, attributes or
// children.
bool parseRow(const DataNode& n, const CellLegend& legend, BlockGrid& g, DataError& err) {
    const std::string& row = n.keyword;
    if (!n.args.empty() || !n.attrs.empty() || !n.children.empty() || row.size() != kLaneCount)
        return fail(err, n, "a row is " + std::to_string(kLaneCount) + " characters, one per lane, left lane first ('" +
                                row + "')");
    // finishBlock() and checkRuns() use the legend's answer for each cell without a null check,
    // and this test is what allows it.
    for (char c : row)
        if (!legend.find(c))
            return fail(err, n, std::string("'") + c + "' is not in the legend " + legend.file);
    g.rows.push_back(row);
    // Kept in step with rows, one line number for each row, so that later errors can point into
    // the file.
    g.rowLines.push_back(n.line);
    return true;
}

// Runs of fixed-size objects must fill whole objects.
bool checkRuns(const BlockGrid& g, const CellLegend& legend, DataError& err) {
    // Each lane is cut into runs of one symbol, and pieces placed end to end count as one run.
    // With rows=3 a run of 6 passes as two pieces, while a run of 7 leaves 1 over and fails.
    for (int lane = 0; lane < kLaneCount; ++lane) {
        int r = 0;
        while (r < g.rowCount()) {
            const char c = g.cell(r, lane);
            int end = r;
            while (end < g.rowCount() && g.cell(end, lane) == c) ++end;
            const CellType* t = legend.find(c);
            if (t->fit == CellFit::Fixed && (end - r) % t->rows != 0) {
                // Rows are near end first by now, so the run's last row is its farthest, the one
                // written highest in the file. The error points there.
                const int farRow = end - 1;
                err = {g.file, g.rowLines[static_cast<std::size_t>(farRow)],
                       std::string("'") + c + "' in lane " + std::to_string(lane) + " runs " + std::to_string(end - r) +
                           " rows; it comes in whole pieces of " + std::to_string(t->rows) + " rows"};
                return false;
            }
            // The next run starts where this one stopped. A run holds at least one row, so the
            // loop always moves on.
            r = end;
        }
    }
    return true;
}

// Holds the rules that need the whole block, so it runs after all the child items are read.
bool finishBlock(const DataNode& n, const CellLegend& legend, BlockGrid& g, DataError& err) {
    if (g.rowCount() != kBlockRows)
        return fail(err, n, "block " + g.name + " has " + std::to_string(g.rowCount()) + " rows; every block has " +
                                std::to_string(kBlockRows));
    // Written far end first, kept near end first.
    std::reverse(g.rows.begin(), g.rows.end());
    // Turned round together with rows, or the errors would name the wrong lines.
    std::reverse(g.rowLines.begin(), g.rowLines.end());
    int slots = 0;
    for (const std::string& row : g.rows)
        for (char c : row) slots += legend.find(c)->slot ? 1 : 0;
    // This holds for every kind, tutorial blocks included.
    if (slots < 2 || slots > 4)
        return fail(err, n, "block " + g.name + " has " + std::to_string(slots) + " bonus slots; a block has 2 to 4");
    // A gate that was never given still has its negative row, so both must have been set by
    // parseGate().
    if (g.kind == BlockKind::High && (g.rockyRow < 0 || g.norockyRow < 0))
        return fail(err, n, "high block " + g.name + " needs 'rocky row=N' and 'norocky row=N'");
    // Comes last because it names a line by row and so needs the near-first order.
    return checkRuns(g, legend, err);
}

bool parseBlock(const DataNode& n, const CellLegend& legend, BlockGrid& g, DataError& err) {
    if (!onlyKeys(n, {"kind"}, err)) return false;
    if (n.args.size() != 1) return fail(err, n, "'block' takes one name (b0..b50, tut0, tut1)");
    g.name = n.args[0];
    g.file = n.file;
    g.line = n.line;
    const std::string* word = n.attr("kind");
    const BlockKindInfo* kind = word ? kindByWord(*word) : nullptr;
    if (!kind) return fail(err, n, "block " + g.name + " needs kind=beginner|normal|entry|exit|between|high|tutorial");
    // Set before the children are read, because the gate, ride coin and hint parsers each refuse a
    // block of the wrong kind.
    g.kind = kind->kind;
    int number = -1;
    if (g.kind == BlockKind::Tutorial) {
        if (!nameNumber(g.name, "tut", number) || number > 1) return fail(err, n, "tutorial blocks are tut0 and tut1");
    } else {
        // The number must lie in the range of the stated kind: b33 with kind=normal is refused,
        // since normal ends at 31, but passes with kind=entry.
        if (!nameNumber(g.name, "b", number) || number < kind->first || number > kind->last)
            return fail(err, n, "a " + std::string(kind->word) + " block is named b" + std::to_string(kind->first) +
                                    "..b" + std::to_string(kind->last) + ", not '" + g.name + "'");
        // Only numbered blocks get an index here; a tutorial block keeps the one it started with.
        g.index = number;
    }
    for (const DataNode& c : n.children) {
        bool ok = true;
        // Any keyword not known here is read as a row, so a misspelt item is reported as a bad
        // row.
        if (c.keyword == "rocky" || c.keyword == "norocky") ok = parseGate(c, g, err);
        else if (c.keyword == "hcoins") ok = parseRideCoins(c, g, err);
        else if (c.keyword == "hint") ok = parseHint(c, g, err);
        else ok = parseRow(c, legend, g, err);
        if (!ok) return false;
    }
    return finishBlock(n, legend, g, err);
}

}  // namespace

// Adds to out without clearing it, so a symbol already there counts as described twice. After a
// failure the cells read earlier remain.
bool parseLegend(const std::vector<DataNode>& items, CellLegend& out, DataError& err) {
    for (const DataNode& n : items) {
        if (n.keyword != "cell") return fail(err, n, "a legend holds 'cell' items, not '" + n.keyword + "'");
        if (!n.children.empty()) return fail(err, n, "a cell has no child items");
        CellType t;
        if (!parseCell(n, t, err)) return false;
        if (out.find(t.symbol)) return fail(err, n, std::string("cell '") + t.symbol + "' is described twice");
        out.add(std::move(t));
    }
    return true;
}

// Appends to out as well: blocks finished before a failure stay in it, but the failing one
// doesn't. The legend must be complete beforehand.
bool parseBlocks(const std::vector<DataNode>& items, const CellLegend& legend, std::vector<BlockGrid>& out,
                 DataError& err) {
    for (const DataNode& n : items) {
        if (n.keyword != "block") return fail(err, n, "a blocks file holds 'block' items, not '" + n.keyword + "'");
        BlockGrid g;
        if (!parseBlock(n, legend, g, err)) return false;
        out.push_back(std::move(g));
    }
    return true;
}

bool loadBlockFolder(const std::string& folder, CellLegend& legend, std::vector<BlockGrid>& grids, DataError& err) {
    const fs::path legendFile = fs::path(folder) / "cells.legend";
    std::vector<DataNode> items;
    if (!eng::loadDocument(legendFile.string(), items, err)) return false;
    // Set before any block is read, because parseRow() names this file when a symbol is unknown.
    legend.file = legendFile.filename().string();
    if (!parseLegend(items, legend, err)) return false;

    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".blocks") files.push_back(entry.path());
    // A directory is listed in no fixed order. Sorting keeps the order of the grids, and which of
    // two equal names is reported, the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        // The list is reused for each file, so the items of the one before are dropped first.
        items.clear();
        if (!eng::loadDocument(f.string(), items, err) || !parseBlocks(items, legend, grids, err)) return false;
    }

    // Holds pointers into grids, which stay good because nothing is added to it from here on.
    // Names are compared across all files, since a block may stand in any of them.
    std::map<std::string, const BlockGrid*> seen;
    for (const BlockGrid& g : grids) {
        auto [it, fresh] = seen.emplace(g.name, &g);
        if (!fresh) {
            err = {g.file, g.line, "block " + g.name + " is also at " + it->second->file + ":" +
                                       std::to_string(it->second->line)};
            return false;
        }
    }
    std::vector<std::string> missing;
    // The bound follows the last number in blockKinds(), so a longer range there needs a change
    // here too.
    for (int i = 0; i <= 50; ++i)
        if (!seen.count("b" + std::to_string(i))) missing.push_back("b" + std::to_string(i));
    for (const char* t : {"tut0", "tut1"})
        if (!seen.count(t)) missing.emplace_back(t);
    if (!missing.empty()) {
        std::string list;
        for (const std::string& m : missing) list += (list.empty() ? "" : ", ") + m;
        err = {folder, 0, "these blocks are missing: " + list};
        return false;
    }
    return true;
}

}  // namespace game
