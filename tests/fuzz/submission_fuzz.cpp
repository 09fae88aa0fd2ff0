// libFuzzer entry for the bodies the score server reads: any bytes are a
// submission (whose recording is then read as the verifier reads it), a
// registration with a name that passes the check, or an error with a
// reason; never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/playtest/recording.h"
#include "server/submission.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    board::Submission s;
    std::string error;
    if (board::parseSubmission(body, s, error)) {
        if (s.recording.empty() || s.score < 0 || s.coins < 0) std::abort();
        app::playtest::Recording r;
        if (!app::playtest::parseRecording(s.recording, "submitted", r, error) && error.rfind("submitted", 0) != 0)
            std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    std::string name;
    error.clear();
    if (board::parseRegistration(body, name, error)) {
        std::string again;
        if (!board::checkName(name, again) || name.empty()) std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
