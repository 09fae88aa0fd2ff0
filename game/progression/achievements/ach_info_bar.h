#pragma once
// A notice bar that announces a reached achievement level: "achok"/"bar"/"cap"
// shows the notice text and the animator plays "come" (BarCome: its sound).
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"

namespace game {

class AchInfoBar : public eng::ComponentOf<AchInfoBar> {
public:
    static constexpr const char* kClassName = "AchInfoBar";
    static void describe(eng::ClassBuilder<AchInfoBar>& b);

    eng::CompRef<eng::AudioSource> sfx;
    std::vector<eng::SoundRef> clps;

    void SetAchBar(const std::vector<int>& data);
    void BarCome();
};

}  // namespace game
