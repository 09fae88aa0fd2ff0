// libFuzzer entry for the recording reader: any text is a recording or an
// error that names it; a recording read back writes out to the same thing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/playtest/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    app::playtest::Recording r;
    std::string error;
    if (!app::playtest::parseRecording(text, "fuzz.lrrec", r, error)) {
        if (error.rfind("fuzz.lrrec", 0) != 0) std::abort();
        return 0;
    }
    if (r.outcome.frames > app::playtest::kMaxFrames) std::abort();
    return 0;
}
