/*
 * Judges the machine once, in start(), and hands the outcome to the renderer as look swaps.
 * validateData and start() both use splitSwap, so they agree on what a well-formed pair is.
 */
#include "game/rider/check_resolution.h"

#include "engine/runtime.h"
#include "game/rider/device_quality.h"
#include "game/rider/game_resolutions.h"

namespace game {
namespace {

// "from:to" split at its colon; false unless both sides have a name.
bool splitSwap(const std::string& pair, std::string& from, std::string& to) {
    // The first colon counts: "a:b:c" gives "a" and "b:c", while ":b" and "a:" are refused.
    const std::size_t colon = pair.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == pair.size()) return false;
    from = pair.substr(0, colon);
    to = pair.substr(colon + 1);
    return true;
}

}  // namespace

void CheckResolution::describe(eng::ClassBuilder<CheckResolution>& b) {
    b.field("city", &CheckResolution::city);
    b.field("mecity", &CheckResolution::mecity);
    b.field("lowcity", &CheckResolution::lowcity);
    b.field("swaps", &CheckResolution::swaps);
    b.validate<&CheckResolution::validateData>();
}

bool CheckResolution::validateData(eng::Runtime&, std::string& error) const {
    // An empty city means no city swap, so the other two names are not needed then.
    if (!city.empty() && (mecity.empty() || lowcity.empty())) {
        error = "CheckResolution: a city look needs both mecity and lowcity";
        return false;
    }
    std::string from, to;
    for (const std::string& s : swaps)
        if (!splitSwap(s, from, to)) {
            error = "CheckResolution: a swap is written from:to, not '" + s + "'";
            return false;
        }
    return true;
}

void CheckResolution::start() {
    const QualityInput in = qualityInput(rt());
    const bool reduced = reducedQuality(in);
    eng::RenderSettings& render = rt().render;
    if (reduced) quietLights(object(), {"Ambiance", "HallowenSun"});
    if (!city.empty())
        render.swapLook(city, !reduced ? city : smallScreen(in.width, in.height) ? lowcity : mecity);
    std::string from, to;
    // A look is mapped to itself when quality is not reduced; skipping the call would leave a swap
    // from an earlier scene in force.
    for (const std::string& s : swaps)
        if (splitSwap(s, from, to)) render.swapLook(from, reduced ? to : from);
}

}  // namespace game
