#pragma once
// What the menus' sound components share: a source and a clip, played as a
// one-shot over whatever the source plays (nothing without either).
#include "engine/audio/audio_source.h"
#include "engine/core/resource_refs.h"

namespace game::menusound {

inline void play(const eng::CompRef<eng::AudioSource>& sfx, const eng::SoundRef& clp) {
    if (eng::AudioSource* s = sfx.get(); s && !clp.empty()) s->playOneShot(clp);
}

}  // namespace game::menusound
