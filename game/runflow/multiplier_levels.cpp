#include "game/runflow/multiplier_levels.h"

#include <algorithm>
#include <array>
#include <limits>

namespace game {
namespace {

// Levels 0..49; level -1 shares level 0's limit.
constexpr std::array<int, 50> kLimits = {
    1000,    2000,    3000,    4000,    6000,    8000,    10000,   15000,   20000,    25000,
    30000,   40000,   50000,   60000,   75000,   100000,  110000,  120000,  130000,   140000,
    200000,  220000,  240000,  260000,  280000,  300000,  310000,  320000,  330000,   340000,
    550000,  560000,  580000,  600000,  700000,  800000,  1000000, 2000000, 4000000,  6000000,
    6000000, 7000000, 8000000, 9000000, 10000000, 20000000, 40000000, 80000000, 90000000, 90000000,
};

}  // namespace

int multiplierLimit(int level) {
    if (level == -1) return kLimits[0];
    if (level >= 0 && level < static_cast<int>(kLimits.size())) return kLimits[static_cast<std::size_t>(level)];
    // Kept within 1..INT_MAX, so a wild stored level cannot overflow or
    // leave the bar without a target.
    const long long limit = static_cast<long long>(level) * 200000 - 9000000;
    return static_cast<int>(std::clamp<long long>(limit, 1, std::numeric_limits<int>::max()));
}

}  // namespace game
