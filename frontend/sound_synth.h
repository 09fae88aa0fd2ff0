#pragma once
// Makes the game's sound clips from their descriptions in
// data/sounds/*.sounds (docs/frontend.md has the attributes): a waveform
// with notes or a pitch sweep, an envelope, layered partials and a low-pass
// filter, or a sequence of voices for a music loop.
#include <string>
#include <vector>

#include "engine/data/document.h"

namespace fe {

struct SynthClip {
    static constexpr int kRate = 44100;
    // The longest sound a description may ask for: music loops are far shorter.
    static constexpr float kMaxSeconds = 120;
    // The highest pitch: what an ear hears, well under half the sample rate.
    static constexpr float kMaxHz = 20000;
    std::vector<float> samples;  // mono, -1..1
    bool loop = false;           // made to repeat seamlessly (music)
    float seconds() const { return static_cast<float>(samples.size()) / kRate; }
};

class SoundSynth {
public:
    // false with a file:line error for a mistake in the description.
    static bool make(const eng::DataNode& item, SynthClip& out, eng::DataError& err);
    // Frequency of a note name such as A4 (440), C#5 or Eb3; false when it is none.
    static bool noteFrequency(const std::string& note, float& hz);
};

}  // namespace fe
