#pragma once
// The score multiplier's levels ("scrmltp"): the score a run must bring to
// fill the results bar at a level, and the highest level.
namespace game {

inline constexpr int kTopMultiplierLevel = 49;

// Score needed to fill the bar at a level; levels outside -1..49 (bad stored
// values) follow level * 200000 - 9000000, never below 1.
int multiplierLimit(int level);

}  // namespace game
