/*
 * Writes a block grid out as a tree of template items and has the scene builder turn it into a
 * template. Writer walks the cells from the near row on, lane by lane, and each cell adds its
 * object, bonus slot and coin to the root; a run of cells may collapse into one object. Rocket
 * gates, ride coins and the end volume follow. Slot names and coin groups pile up in the Writer
 * during the walk, and the header item needs the finished slot list, so a Writer serves for one
 * block.
 */
#include "game/world/block_templates.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/data/scene_builder.h"
#include "engine/runtime.h"

namespace game {
namespace {

using eng::DataNode;

// Nine significant digits are enough to bring any finite float back unchanged when the text is
// parsed.
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

std::string vec(float x, float y, float z) { return num(x) + "," + num(y) + "," + num(z); }

class Writer {
public:
    Writer(const BlockGrid& g, const CellLegend& legend) : g_(g), legend_(legend) {}

    DataNode write() {
        DataNode root = node("object", g_.name, g_.line);
        root.attrs.emplace_back("active", "0");  // placed blocks are switched on once in place
        root.children.push_back(DataNode{});     // the header, once the slots are known
        for (int r = 0; r < g_.rowCount(); ++r)
            for (int lane = 0; lane < kLaneCount; ++lane) cell(root, r, lane);
        gates(root);
        rideCoins(root);
        root.children.push_back(endVolume(static_cast<float>(kBlockRows) * kRowStep, g_.line));
        // Child 0 is still the placeholder here. tutorial() inserts two components in front of it,
        // so the header has to be filled in before that call.
        root.children[0] = header();
        if (g_.kind == BlockKind::Tutorial) tutorial(root);
        return root;
    }

private:
    DataNode node(const char* keyword, const std::string& arg, int line) const {
        DataNode n;
        n.keyword = keyword;
        n.args.push_back(arg);
        n.file = g_.file;
        n.line = line;
        return n;
    }

    int lineOf(int row) const { return g_.rowLines[static_cast<std::size_t>(row)]; }
    const CellType& type(int row, int lane) const { return *legend_.find(g_.cell(row, lane)); }
    static float rowX(int row) { return static_cast<float>(row) * kRowStep; }

    DataNode use(const std::string& path, const std::string& name, float x, float y, float z, int line) const {
        DataNode n = node("use", path, line);
        if (!name.empty()) n.attrs.emplace_back("name", name);
        n.attrs.emplace_back("pos", vec(x, y, z));
        return n;
    }

    // Where a run of cells of the same kind of object starts and ends in a lane.
    int runStart(int row, int lane, bool sameItem) const {
        const CellType& t = type(row, lane);
        int r = row;
        while (r > 0) {
            const CellType& prev = type(r - 1, lane);
            // Stretch compares item and fit, so different characters can belong to one run; Fixed
            // compares the character itself. runEnd has to use the same test, or the two ends
            // would belong to different runs.
            if (sameItem ? (prev.item != t.item || prev.fit != t.fit) : prev.symbol != t.symbol) break;
            --r;
        }
        return r;
    }
    int runEnd(int row, int lane, bool sameItem) const {
        const CellType& t = type(row, lane);
        int r = row;
        while (r + 1 < g_.rowCount()) {
            const CellType& next = type(r + 1, lane);
            if (sameItem ? (next.item != t.item || next.fit != t.fit) : next.symbol != t.symbol) break;
            ++r;
        }
        return r;
    }

    void cell(DataNode& root, int r, int lane) {
        const CellType& t = type(r, lane);
        const float z = kLaneZ[lane];
        if (!t.item.empty()) object(root, t, r, lane);
        if (t.slot) {
            // Slots are numbered in the order of the walk, slot0 first, and the name is kept for
            // header() to refer to.
            DataNode s = node("object", "slot" + std::to_string(slots_.size()), lineOf(r));
            s.attrs.emplace_back("pos", vec(rowX(r) + kRowStep / 2, 0, z));
            slots_.push_back(s.args[0]);
            root.children.push_back(std::move(s));
        }
        if (t.coin == CellCoin::Road)
            root.children.push_back(use(kCoinTemplate, "coin", rowX(r) + kRowStep / 2, t.coinY, z, lineOf(r)));
        if (t.coin == CellCoin::Arc) arcCoin(root, r, lane);
    }

    void object(DataNode& root, const CellType& t, int r, int lane) {
        const float z = kLaneZ[lane];
        switch (t.fit) {
            case CellFit::One:
                root.children.push_back(use(t.item, t.name, rowX(r) + kRowStep / 2, 0, z, lineOf(r)));
                return;
            case CellFit::Stretch: {
                // Cells of one stretched item merge even when drawn with different characters
                // (a train with coins on its roof is still one train).
                if (runStart(r, lane, true) != r) return;
                // A run over rows 3 to 7 is 5 * 80 = 400 units long and centred at 240 + 200 =
                // 440; with a template length of 100 it is scaled by 4 along x. Name and length
                // come from the run's nearest cell, so characters that merge need the same length.
                const int end = runEnd(r, lane, true);
                const float len = static_cast<float>(end - r + 1) * kRowStep;
                DataNode n = use(t.item, t.name, rowX(r) + len / 2, 0, z, lineOf(r));
                n.attrs.emplace_back("scale", vec(len / t.length, 1, 1));
                root.children.push_back(std::move(n));
                return;
            }
            case CellFit::Fixed: {
                const int start = runStart(r, lane, false);
                // With rows = 3, a run starting at row 4 places objects at rows 4, 7, 10 and so
                // on; the cells between add nothing. Each object is centred 120 units past the
                // near edge of its first row.
                if ((r - start) % t.rows != 0) return;
                const float len = static_cast<float>(t.rows) * kRowStep;
                root.children.push_back(use(t.item, t.name, rowX(r) + len / 2, 0, z, lineOf(r)));
                return;
            }
        }
    }

    // The coins of one run of arc cells in a lane form one group and rise and
    // fall over it like a jump.
    void arcCoin(DataNode& root, int r, int lane) {
        // The run goes by the coin alone, so cells with different characters or items still share
        // one arc.
        int start = r, end = r;
        while (start > 0 && type(start - 1, lane).coin == CellCoin::Arc) --start;
        while (end + 1 < g_.rowCount() && type(end + 1, lane).coin == CellCoin::Arc) ++end;
        // The walk takes all lanes of a row before the next row, so arcs in two lanes interleave;
        // one group number per lane keeps them apart. The first cell of a run is met first and
        // sets the number for the rest.
        if (r == start) groupOf_[lane] = groups_++;
        // A run of 5 gives t = 0.1, 0.3, 0.5, 0.7 and 0.9, so the heights go from about 11.2 at
        // the ends to 16 in the middle. The half step keeps the arc symmetric.
        const float t = (static_cast<float>(r - start) + 0.5f) / static_cast<float>(end - start + 1);
        const float y = kArcBase + kArcRise * std::sin(std::numbers::pi_v<float> * t);
        root.children.push_back(use(kCoinTemplate, "cnnc" + std::to_string(groupOf_[lane]), rowX(r) + kRowStep / 2,
                                    y, kLaneZ[lane], lineOf(r)));
    }

    void gates(DataNode& root) const {
        // Only high blocks have gate rows; in other blocks they may still be -1.
        if (g_.kind != BlockKind::High) return;
        DataNode rocky = use(kRockyTemplate, "rocky", rowX(g_.rockyRow) + kRowStep / 2, 0, 0, g_.rockyLine);
        rocky.attrs.emplace_back("active", "0");
        root.children.push_back(std::move(rocky));
        DataNode norocky = use(kNoRockyTemplate, "norocky", rowX(g_.norockyRow) + kRowStep / 2, 0, 0, g_.norockyLine);
        norocky.attrs.emplace_back("active", "0");
        root.children.push_back(std::move(norocky));
    }

    // The coins of a rocket ride are one group (CoinHeader): they stay off
    // until the group comes within sight of the camera. They reach past the
    // block, so the group has an end volume of its own just past its last
    // coin: the sweeper deletes it there, once the ride has gone by.
    void rideCoins(DataNode& root) const {
        if (!g_.hasRideCoins) return;
        const RideCoins& c = g_.rideCoins;
        DataNode group = node("object", "hCoins", c.line);
        group.attrs.emplace_back("active", "0");
        DataNode header;
        header.keyword = "CoinHeader";
        header.file = g_.file;
        header.line = c.line;
        group.children.push_back(std::move(header));
        int last = c.from;
        // From 10 to 20 with every = 4 there are coins at rows 10, 14 and 18, and the end volume
        // stands at row 19, x 1520, not at row 21. The step must be at least 1 for the loop to
        // end.
        for (int r = c.from; r <= c.to; r += c.every) {
            DataNode coin = use(kCoinTemplate, "coin", rowX(r) + kRowStep / 2, c.y, kLaneZ[c.lane], c.line);
            coin.attrs.emplace_back("active", "0");
            group.children.push_back(std::move(coin));
            last = r;
        }
        group.children.push_back(endVolume(rowX(last + 1), c.line));
        root.children.push_back(std::move(group));
    }

    // The sweeper deletes this volume's parent (the block, or a rocket ride's
    // coins) when it reaches the volume at x.
    DataNode endVolume(float x, int line) const {
        DataNode n = node("object", "brocoli", line);
        n.attrs.emplace_back("tag", "brocoli");
        n.attrs.emplace_back("pos", vec(x, 20, 0));
        DataNode v;
        v.keyword = "Volume";
        v.attrs.emplace_back("size", vec(20, 60, 120));
        v.file = g_.file;
        v.line = line;
        n.children.push_back(std::move(v));
        return n;
    }

    // The hints of a tutorial block: the root draws the swipe hints and marks
    // the tutorial seen; "tap" has a blinking hint of its own ("intro").
    void tutorial(DataNode& root) const {
        root.children.insert(root.children.begin(), {component("TutorialManager", g_.line),
                                                     component("EducationSet", g_.line)});
        for (const HintTrigger& h : g_.hints) {
            DataNode trigger = hintTrigger(h);
            if (h.name != "tap") {
                root.children.push_back(std::move(trigger));
                continue;
            }
            // The intro object gets no pos here; shiftToTutorialOrigin gives it the origin, and
            // the trigger inside keeps its offset from that.
            DataNode intro = node("object", "intro", h.line);
            intro.children.push_back(component("HighTuto", h.line));
            intro.children.push_back(std::move(trigger));
            root.children.push_back(std::move(intro));
        }
        // Only direct children are moved; what lies inside them follows its parent, so shifting
        // deeper would count the origin twice.
        for (DataNode& child : root.children) shiftToTutorialOrigin(child);
    }

    DataNode hintTrigger(const HintTrigger& h) const {
        DataNode n = node("object", h.name, h.line);
        n.attrs.emplace_back("tag", "tuto");
        n.attrs.emplace_back("pos", vec(rowX(h.row) + kRowStep / 2, kHintY, 0));
        n.children.push_back(component("TutoTrigger", h.line));
        DataNode v = component("Volume", h.line);
        v.attrs.emplace_back("size", vec(20, 20, 120));
        n.children.push_back(std::move(v));
        return n;
    }

    static void shiftToTutorialOrigin(DataNode& child) {
        if (child.keyword != "object" && child.keyword != "use") return;
        for (auto& [key, value] : child.attrs)
            if (key == "pos") {
                eng::Vec3 p;
                eng::parseVec3Value(value, p);
                // The end volume at (3200, 20, 0), for example, goes to (7750, 20, -21).
                value = vec(p.x + kTutorialOriginX, p.y, p.z + kTutorialOriginZ);
                return;
            }
        child.attrs.emplace_back("pos", vec(kTutorialOriginX, 0, kTutorialOriginZ));
    }

    DataNode component(const char* name, int line) const {
        DataNode c;
        c.keyword = name;
        c.file = g_.file;
        c.line = line;
        return c;
    }

    DataNode header() const {
        DataNode h;
        h.keyword = "BlockHeader";
        std::string list = "[";
        // Gives "[@b12/slot0, @b12/slot1]" for two slots in b12 and "[]" for none.
        for (std::size_t i = 0; i < slots_.size(); ++i) list += (i ? ", @" : "@") + g_.name + "/" + slots_[i];
        h.attrs.emplace_back("items", list + "]");
        h.file = g_.file;
        h.line = g_.line;
        return h;
    }

    // Held by reference, so the grid and the legend must outlive the Writer.
    const BlockGrid& g_;
    const CellLegend& legend_;
    std::vector<std::string> slots_;
    int groups_ = 0;
    int groupOf_[kLaneCount] = {0, 0, 0};
};

}  // namespace

// A fresh Writer for each call, so slot and group numbers start at 0 again.
DataNode blockItems(const BlockGrid& grid, const CellLegend& legend) { return Writer(grid, legend).write(); }

eng::GameObject* buildBlockTemplate(eng::Runtime& rt, const BlockGrid& grid, const CellLegend& legend,
                                    eng::DataError& err) {
    const std::vector<DataNode> items{blockItems(grid, legend)};
    std::vector<eng::GameObject*> roots;
    if (!eng::buildTemplates(rt, items, roots, err)) return nullptr;
    return roots.front();
}

}  // namespace game
