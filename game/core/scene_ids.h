#pragma once
// The game's scenes, by their index in the scene list.
namespace game {

inline constexpr int kHomeScene = 0;
inline constexpr int kRunScene = 1;
inline constexpr int kScooterScene = 2;
inline constexpr int kShopScene = 3;
inline constexpr int kMissionMapScene = 4;

}  // namespace game
