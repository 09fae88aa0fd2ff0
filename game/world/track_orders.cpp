/*
 * Holds two fixed tables of track positions and hands out one of them by reference, so a caller
 * can walk it without a copy.
 */
#include "game/world/track_orders.h"

namespace game {
namespace {

constexpr float S = kShortStep;
constexpr float L = kLongStep;

constexpr TrackOrder kFirst = {{
    {0, S, false}, {2, S, false},  {1, S, false},  {3, L, true},   {10, S, false}, {11, L, false},
    {4, S, true},  {5, S, false},  {6, L, false},  {8, S, true},   {4, L, false},  {9, S, true},
    {8, S, false}, {2, S, false},  {3, S, false},  {6, S, false},  {7, S, false},  {2, S, false},
    {0, S, false}, {1, L, false},  {10, S, true},  {11, S, false}, {12, S, false}, {10, L, false},
    {4, S, true},  {5, S, false},  {13, S, false}, {14, S, false}, {15, S, false}, {16, S, false},
    {0, S, false}, {2, S, false},  {1, L, false},  {8, S, true},   {9, S, false},  {3, S, false},
}};

constexpr TrackOrder kSecond = {{
    {2, S, false},  {0, L, false},  {8, S, true},   {9, S, false},  {4, S, false},  {5, S, false},
    {6, S, false},  {7, L, false},  {10, S, true},  {11, L, false}, {4, L, true},   {8, S, true},
    {9, S, false},  {5, S, false},  {6, S, false},  {7, S, false},  {2, S, false},  {0, S, false},
    {3, L, false},  {4, S, true},   {13, S, false}, {14, S, false}, {15, S, false}, {16, S, false},
    {0, S, false},  {2, S, false},  {1, L, false},  {8, S, true},   {9, S, false},  {4, S, false},
    {0, S, false},  {2, L, false},  {10, S, true},  {11, L, false}, {4, S, true},   {5, S, false},
}};

}  // namespace

// An id other than 1, negative ones included, gives the first order.
const TrackOrder& trackOrder(int id) { return id == 1 ? kSecond : kFirst; }

}  // namespace game
