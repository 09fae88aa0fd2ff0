#pragma once
// Sets up a brand-new profile the first time the game starts with it.
#include "engine/store/key_value_store.h"

namespace game {

// Unless "kvbirth" already holds 1: zero score, coins, pizza and the first
// four power-up levels, give 500 tickets, mark all 12 characters owned, and
// last of all set "kvbirth" to 1. The marker goes last so that a first run cut
// short is simply done again on the next start. A profile already marked is
// never touched.
void initialiseFirstRun(eng::KeyValueStore& store);

}  // namespace game
