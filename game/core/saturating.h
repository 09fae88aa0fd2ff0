#pragma once
// Sums and products of the player's counts (coins, pizza, tickets, the score,
// multipliers, run counters) stop at the ends of the 32-bit range instead of
// wrapping round to the other sign: a player at the top keeps the top.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

constexpr int saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

constexpr int addSaturated(int a, int b) { return saturate(static_cast<std::int64_t>(a) + b); }
constexpr int mulSaturated(int a, int b) { return saturate(static_cast<std::int64_t>(a) * b); }

}  // namespace game
