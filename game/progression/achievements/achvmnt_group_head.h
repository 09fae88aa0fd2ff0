#pragma once
// The list of the achievements page: it plays the gift movie of a taken
// level over the item (a copy of `movies`[1] for pizza, [0] for gold) and
// the list's sounds. It is the content of a scrolling list (ScrollList on
// its parent); as the page opens, PutGroup puts it 1480 below its place,
// out of the frame, and the scrolling list brings it back up into view.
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
    void PutGroup();

    static constexpr eng::Vec2 kArrivalFrom{0, -1480};
};

}  // namespace game
