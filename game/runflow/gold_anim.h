#pragma once
// A coin-fly effect of the coin rewards: its clip calls GoneGold when the
// coins arrive (the grandparent hears GoneGolds), PlaySfx, and CloseCoins at
// the end, which puts the object back under its great-grandparent, hidden.
#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"

namespace game {

class GoldAnim : public eng::ComponentOf<GoldAnim> {
public:
    static constexpr const char* kClassName = "GoldAnim";
    static void describe(eng::ClassBuilder<GoldAnim>& b);

    eng::CompRef<eng::AudioSource> hfx;
    eng::SoundRef clp;

    void GoneGold();
    void PlaySfx();
    void CloseCoins();
};

}  // namespace game
