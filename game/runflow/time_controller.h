#pragma once
// The continue offer's countdown digits (items/bg/time/in): its clip calls
// WriteNumber with each second to show and TimeEnd at its end.
#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/ui/ui_elements.h"

namespace game {

class TimeController : public eng::ComponentOf<TimeController> {
public:
    static constexpr const char* kClassName = "TimeController";
    static void describe(eng::ClassBuilder<TimeController>& b);

    eng::ObjRef rcvr;  // the continue panel
    eng::CompRef<eng::Text> nmbr;
    eng::CompRef<eng::AudioSource> sfx;
    eng::SoundRef clp;  // the tick

    void WriteNumber(int sec);
    void TimeEnd();
};

}  // namespace game
