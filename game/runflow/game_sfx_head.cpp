#include "game/runflow/game_sfx_head.h"

#include "engine/audio/audio_source.h"
#include "engine/runtime.h"

namespace game {

void GameSfxHead::start() {
    if (rt().store().getInt("Fx") != 1) return;
    for (const eng::ObjRef& o : sfxs)
        if (auto* s = o ? o->get<eng::AudioSource>() : nullptr) s->volume = 0;
}

}  // namespace game
