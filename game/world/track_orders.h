#pragma once
// The two hand-made orders of the course's segments. Runs alternate between
// them. Each position names the pool segment placed there, the distance to
// the next segment's start and whether the segment shows its "line" piece.
#include <array>

namespace game {

inline constexpr int kTrackOrderLength = 36;
inline constexpr float kShortStep = 3451.3f;
inline constexpr float kLongStep = 3773.7f;

struct TrackEntry {
    int seg;     // index into the segment pool
    float step;  // to the next segment's start
    bool line;
};

using TrackOrder = std::array<TrackEntry, kTrackOrderLength>;

// 0: the first order, 1: the second.
const TrackOrder& trackOrder(int id);

}  // namespace game
