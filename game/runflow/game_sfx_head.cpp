#include "game/runflow/game_sfx_head.h"

#include "engine/audio/audio_source.h"
#include "engine/runtime.h"

namespace game {

void GameSfxHead::start() {
    if (rt().store().getInt("Fx") == 1) SetSfx();
}

// Muted, not turned down: switching sound effects on again (the pause
// panel's switch) gives every source its own volume back.
void GameSfxHead::SetSfx() {
    const bool off = rt().store().getInt("Fx") == 1;
    for (const eng::ObjRef& o : sfxs)
        if (auto* s = o ? o->get<eng::AudioSource>() : nullptr) s->mute = off;
}

}  // namespace game
