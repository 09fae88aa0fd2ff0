/*
 * Raises the stored "mm" after a win: mission 7 won at "mm" 7 stores 8.
 */
#include "game/progression/missions/mission_progress.h"

#include "engine/store/key_value_store.h"

namespace game {

void unlockNextMission(eng::KeyValueStore& store, int missionWon) {
    if (missionWon + 1 > store.getInt("mm")) store.setInt("mm", missionWon + 1);
}

}  // namespace game
