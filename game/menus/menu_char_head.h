#pragma once
// The player's rider on a menu: its face (child "face", the picture `faces` +
// "actcharid" whenever it shows) in front of its rays. The head's clip calls
// PlayMpSfx (its sound, and the rays come out) or ShowRays (the rays only);
// on a results screen, EnableScore asks the screen (its parent) to start
// counting the run's totals up (EnableCounter).
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/core/resource_refs.h"

namespace game {

class MenuCharHead : public eng::ComponentOf<MenuCharHead> {
public:
    static constexpr const char* kClassName = "MenuCharHead";
    static void describe(eng::ClassBuilder<MenuCharHead>& b);

    eng::CompRef<eng::AudioSource> sfx;
    eng::SoundRef clp;
    eng::ObjRef rays;
    std::string faces;  // the faces' pictures, by rider index after this prefix

    void onEnable() override;

    void PlayMpSfx();
    void ShowRays();
    void EnableScore();
};

}  // namespace game
