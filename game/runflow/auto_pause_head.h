#pragma once
// The auto-pause countdown ("auto"): its clip shows 3, 2, 1 in the child
// "txt" with a tick each, then Gone resumes a halted run.
#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"

namespace game {

class AutoPauseHead : public eng::ComponentOf<AutoPauseHead> {
public:
    static constexpr const char* kClassName = "AutoPauseHead";
    static void describe(eng::ClassBuilder<AutoPauseHead>& b);

    eng::CompRef<eng::AudioSource> sfx;
    eng::SoundRef clp;  // the tick

    void LastThree() { count("3"); }
    void LastTwo() { count("2"); }
    void LastOne() { count("1"); }
    void Gone();

private:
    void count(const char* digit);
    void tick();
};

}  // namespace game
