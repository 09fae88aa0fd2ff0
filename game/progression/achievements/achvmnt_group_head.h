#pragma once
// The list of the achievements page: it plays the gift movie of a taken
// level over the item (a copy of `movies`[1] for pizza, [0] for gold) and
// the list's sounds.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"

namespace game {

class AchvmntGroupHead : public eng::ComponentOf<AchvmntGroupHead> {
public:
    static constexpr const char* kClassName = "AchvmntGroupHead";
    static void describe(eng::ClassBuilder<AchvmntGroupHead>& b);

    std::vector<eng::ObjRef> movies;  // templates in the scene, kept hidden
    eng::CompRef<eng::AudioSource> sfx;
    std::vector<eng::SoundRef> clps;

    void PlayMovie(const std::vector<int>& data);
    void PlaySfx();
};

}  // namespace game
