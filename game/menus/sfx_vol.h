#pragma once
// On any object with a sound source: while sound effects are off ("Fx" 1)
// the source is silent from its first frame.
#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/runtime.h"

namespace game {

class SfxVol : public eng::ComponentOf<SfxVol> {
public:
    static constexpr const char* kClassName = "SfxVol";
    static void describe(eng::ClassBuilder<SfxVol>&) {}

    void start() override {
        if (rt().store().getInt("Fx") != 1) return;
        if (auto* s = object().get<eng::AudioSource>()) s->volume = 0;
    }
};

}  // namespace game
