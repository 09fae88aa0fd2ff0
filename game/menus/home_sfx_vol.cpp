#include "game/menus/home_sfx_vol.h"

#include "engine/audio/audio_source.h"
#include "engine/runtime.h"

namespace game {

void HomeSfxVol::describe(eng::ClassBuilder<HomeSfxVol>& b) {
    b.field("sources", &HomeSfxVol::sources);
    b.message<&HomeSfxVol::ApplyFx>("ApplyFx");
}

// Muting keeps each source's own volume for when sound comes back on.
void HomeSfxVol::ApplyFx() {
    const bool off = rt().store().getInt("Fx") == 1;
    for (const eng::ObjRef& o : sources)
        if (auto* s = o ? o->get<eng::AudioSource>() : nullptr) s->mute = off;
}

}  // namespace game
