/*
 * Makes the music object at a scene's start, guarded by state kept in the runtime's shared
 * ClassValues.
 */
#include "game/menus/set_mfx.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/menus/music_manager.h"

namespace game {

void SetMfx::start() {
    ClassValues& v = rt().context<ClassValues>();
    if (v.theping != 0) return;
    v.theping = 1;
    makeMusicOnce(rt(), v.musicState, mfxi);
}

}  // namespace game
