#pragma once
// What the rider hit, told right after the crash: the obstacle (its name and
// tag), the placed block it lies in ("broo12") and the template that block
// was copied from ("b17"), the row and lane of the obstacle's cell, and what
// the rider was doing.
#include <map>
#include <string>
#include <vector>

namespace eng {
class Runtime;
class GameObject;
}  // namespace eng

namespace app::playtest {

struct CrashInfo {
    std::string obstacle;  // "low (engel)"
    std::string block;     // "broo12", or the segment for a tunnel column
    std::string blockTemplate;  // "b17"; "?" when no template matches
    int row = -1, lastRow = -1;  // rows of the block the obstacle covers
    std::string lane;      // "middle", or "between left and middle" (by the obstacle's cell)
    std::string rider;     // "middle lane, riding"
    std::string text() const;
};

// Tells a placed block's template by its obstacles: the names and places of
// its cells that hold obstacles, ramps or moving parts (coins, bonus slots
// and the rocket ride's coins change after placement and do not count).
class BlockNames {
public:
    std::string templateOf(eng::Runtime& rt, const eng::GameObject& block);
    static std::string signature(const eng::GameObject& block);

private:
    void build(eng::Runtime& rt);
    bool built_ = false;
    std::map<std::string, std::string> bySignature_;  // "b12" or "b12|b13" when two look alike
};

class CrashExplainer {
public:
    // Call in the frame of the crash (after it ran, before the next).
    CrashInfo explain(eng::Runtime& rt);
    BlockNames& names() { return names_; }

private:
    BlockNames names_;
};

const char* laneName(int lane);
// The lane a world z lies in, or the two it lies between.
std::string laneAt(float z);

}  // namespace app::playtest
