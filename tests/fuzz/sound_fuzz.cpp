// libFuzzer entry for the sound descriptions: any text either makes sounds
// within the length limit or fails with a message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/data/document.h"
#include "frontend/sound_synth.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<eng::DataNode> nodes;
    eng::DataError err;
    if (!eng::parseDocument(text, "fuzz.sounds", nodes, err)) return 0;
    for (const eng::DataNode& n : nodes) {
        if (n.keyword != "sound" || n.args.size() != 1) continue;
        fe::SynthClip clip;
        if (fe::SoundSynth::make(n, clip, err)) {
            if (clip.seconds() > fe::SynthClip::kMaxSeconds + 1) std::abort();
        } else if (err.message.empty()) {
            std::abort();
        }
    }
    return 0;
}
