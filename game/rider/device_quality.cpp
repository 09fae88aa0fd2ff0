/*
 * Reduces the screen size, the renderer's name and the player's choice to one yes or no on reduced
 * drawing. qualityInput collects them from the runtime, calling qualityChoice to settle the launch
 * flag against the stored option, and reducedQuality then decides from that struct alone.
 */
#include "game/rider/device_quality.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/runtime.h"

namespace game {

// The name is lowered first because the words are matched as lower-case substrings; an empty name
// matches none of them.
bool softwareRenderer(std::string_view renderer) {
    std::string lower(renderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array kSoftware = {"llvmpipe", "softpipe", "swrast", "swiftshader", "software"};
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&lower](const char* word) { return lower.find(word) != std::string::npos; });
}

bool reducedQuality(const QualityInput& in) {
    switch (in.choice) {
        case QualityChoice::High:
            return false;
        case QualityChoice::Low:
            return true;
        case QualityChoice::Auto:
            break;
    }
    // Reached only for Auto. A 1920x1080 screen is not small, as 1080 is not below the limit,
    // while 1366x768 is.
    return smallScreen(in.width, in.height) || softwareRenderer(in.renderer);
}

QualityChoice qualityChoice(const eng::Runtime& rt) {
    const std::string& flag = rt.device.quality;
    if (flag == "high") return QualityChoice::High;
    if (flag == "low") return QualityChoice::Low;
    if (flag == "auto") return QualityChoice::Auto;
    // Anything else stored reads as the automatic choice.
    const int stored = rt.store().getInt("qlty");
    return stored == 1 ? QualityChoice::High : stored == 2 ? QualityChoice::Low : QualityChoice::Auto;
}

// The renderer is held as a string_view, so the result must not outlive the text it points to.
QualityInput qualityInput(const eng::Runtime& rt) {
    return {rt.input.screenWidth(), rt.input.screenHeight(), rt.device.renderer, qualityChoice(rt)};
}

}  // namespace game
