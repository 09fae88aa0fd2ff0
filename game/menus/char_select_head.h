#pragma once
// The riders page's own parts: as the page comes in (its clip's SetCharBar)
// the coin bar `upbar` is drawn and, half a second later, the icons of the
// icon bar `bar` ("ch0".."ch11") pop in one after another, the player's
// rider with its tick; PlaySfx plays the page's clip on its source. As the
// page has come in, OpenClothes brings the outfit buttons "clothes" of a
// player's rider who has a second outfit.
#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/core/resource_refs.h"
#include "engine/time/routines.h"

namespace game {

class CharSelectHead : public eng::ComponentOf<CharSelectHead> {
public:
    static constexpr const char* kClassName = "CharSelectHead";
    static void describe(eng::ClassBuilder<CharSelectHead>& b);

    static constexpr float kFirstWait = 0.5f;

    eng::ObjRef upbar;  // the coin bar (CharSelectUpper)
    eng::ObjRef bar;    // the icon bar
    eng::CompRef<eng::AudioSource> sfx;
    eng::SoundRef clp;

    // The pause before icon i pops in, in seconds: 0 to 0.1, scattered so
    // the bar does not fill in like a ruler.
    static float iconWait(int i) { return static_cast<float>((i * 7) % 11) / 100.0f; }

    void SetCharBar();
    void PlaySfx();
    void OpenClothes();

private:
    eng::Routine fillBar();
    std::uint64_t fill_ = 0;
};

}  // namespace game
