#include "game/core/first_run.h"

namespace game {

void initialiseFirstRun(eng::KeyValueStore& store) {
    if (store.getInt("kvbirth") == 1) return;
    // All of it or nothing: the marker never stands without the values.
    eng::StoreBatch firstRun(store);
    store.setInt("record", 0);
    store.setInt("gold", 0);
    store.setInt("pizza", 0);
    store.setInt("kvtckt", 500);
    store.setInt("e1", 0);
    store.setInt("e2", 0);
    store.setInt("e3", 0);
    store.setInt("e4", 0);
    store.setString("statechars", "1;1;1;1;1;1;1;1;1;1;1;1;");
    store.setInt("kvbirth", 1);
}

}  // namespace game
