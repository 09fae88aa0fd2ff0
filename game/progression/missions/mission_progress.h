#pragma once
// The mission mode's progress in the profile: "mm" is the next mission to
// play, one more than the highest mission won. Winning an earlier mission
// again leaves it where it is.
namespace eng {
class KeyValueStore;
}

namespace game {

void unlockNextMission(eng::KeyValueStore& store, int missionWon);

}  // namespace game
