#pragma once
// The compact form of the obstacle blocks (docs/blocks.md): each block is a
// lane grid drawn in text, one character per lane and one row per 80 units
// along the course, and a legend says what each character puts on the road.
// This file reads both and checks everything that needs no templates.
#include <array>
#include <string>
#include <vector>

#include "engine/data/document.h"

namespace game {

inline constexpr int kLaneCount = 3;
inline constexpr float kRowStep = 80;       // units along x between two rows
inline constexpr int kBlockRows = 40;       // every block covers 3200 units
inline constexpr float kLaneZ[kLaneCount] = {-30, 0, 30};  // left, middle, right

// What a cell asks of the rider.
enum class CellKind { Free, Low, High, Full };  // ride through, jump, duck, change lane

// How the objects of a character are laid out along its lane.
enum class CellFit {
    One,      // one object per cell, at the cell's centre
    Stretch,  // a run of the character is one object, stretched to the run's length
    Fixed,    // a run is a whole number of objects of `rows` rows each
};

enum class CellCoin { None, Road, Arc };  // a coin at a fixed height, or one of a lane's jump arc

struct CellType {
    char symbol = '.';
    CellKind kind = CellKind::Free;
    std::string item;      // template path; empty: no object
    std::string name;      // name given to the copies; empty: the template's own
    CellFit fit = CellFit::One;
    int rows = 1;          // Fixed: rows per object
    float length = 100;    // Stretch: the template's own length along x
    CellCoin coin = CellCoin::None;
    float coinY = 0;       // Road coins: height of the coin's origin
    bool slot = false;     // a bonus slot
    int line = 0;
};

class CellLegend {
public:
    const CellType* find(char symbol) const;
    const std::vector<CellType>& types() const { return types_; }
    void add(CellType t) { types_.push_back(std::move(t)); }
    std::string file;

private:
    std::vector<CellType> types_;
};

enum class BlockKind { Beginner, Normal, TunnelEntry, TunnelExit, BetweenTunnels, High, Tutorial };

struct BlockKindInfo {
    BlockKind kind;
    const char* word;  // as written after kind=
    int first, last;   // template indices; -1 for the tutorial blocks
};
const std::array<BlockKindInfo, 7>& blockKinds();
const BlockKindInfo& kindInfo(BlockKind kind);

// The coins of a rocket ride, in the air above one lane; rows may run past
// the block's end, because they outlive it.
struct RideCoins {
    int lane = 1;
    int from = 0, to = 0, every = 1;
    float y = 0;
    int line = 0;
};

// A tutorial hint's trigger across the road at a row: "rig", "lef", "up" and
// "dow" start the swipe hint, "tap" the blinking touch hint.
struct HintTrigger {
    std::string name;
    int row = 0;
    int line = 0;
};
inline constexpr const char* kHintNames[] = {"rig", "lef", "up", "dow", "tap"};

struct BlockGrid {
    std::string name;  // "b12", "tut0"
    BlockKind kind = BlockKind::Normal;
    int index = -1;    // 0..50, -1 for the tutorial blocks
    std::vector<std::string> rows;  // near end first: rows[0] is x 0..80
    std::vector<int> rowLines;      // file line of each row
    std::string file;
    int line = 0;
    int rockyRow = -1, norockyRow = -1;  // high blocks: the rocket ride's start and end gates
    int rockyLine = 0, norockyLine = 0;
    bool hasRideCoins = false;
    RideCoins rideCoins;
    std::vector<HintTrigger> hints;  // tutorial blocks only

    char cell(int row, int lane) const { return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(lane)]; }
    int rowCount() const { return static_cast<int>(rows.size()); }
    std::string path() const { return "blocks/" + name; }
};

// `cell SYMBOL kind=... [item=...]` items.
bool parseLegend(const std::vector<eng::DataNode>& items, CellLegend& out, eng::DataError& err);
// `block NAME kind=...` items with their rows, far end first.
bool parseBlocks(const std::vector<eng::DataNode>& items, const CellLegend& legend, std::vector<BlockGrid>& out,
                 eng::DataError& err);
// The legend (cells.legend) and every *.blocks file of a folder; also checks
// that each of the 51 indices and both tutorial blocks appear exactly once.
bool loadBlockFolder(const std::string& folder, CellLegend& legend, std::vector<BlockGrid>& grids,
                     eng::DataError& err);

}  // namespace game
