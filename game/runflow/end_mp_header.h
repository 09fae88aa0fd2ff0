#pragma once
// The results screen's multiplier digits ("mp", beside the score): they show
// the level, and its clip "chng" raises it (MpUpping) and then lets the
// score count go on at the new level (MpUpped).
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"

namespace game {

class EndMpHeader : public eng::ComponentOf<EndMpHeader> {
public:
    static constexpr const char* kClassName = "EndMpHeader";
    static void describe(eng::ClassBuilder<EndMpHeader>& b);

    std::vector<eng::SpriteRef> nmbrs;  // digit pictures 0..9
    eng::CompRef<eng::AudioSource> sfx;
    eng::SoundRef clp;
    int imp = 0;  // the level shown

    void start() override;

    void SetMpText();
    void MpUpping();
    void MpUpped();
};

}  // namespace game
