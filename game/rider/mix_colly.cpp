/*
 * Moves the probe below or above its parent on request and turns contact with a marker into a
 * message to that parent; volumes with other names are ignored.
 */
#include "game/rider/mix_colly.h"

#include "engine/core/messages.h"
#include "engine/physics/volume.h"

namespace game {

using namespace eng::literals;

void MixColly::describe(eng::ClassBuilder<MixColly>& b) {
    b.message<&MixColly::Upper>("Upper");
    b.message<&MixColly::Under>("Under");
}

// The whole local position is set, not shifted, so repeated messages do not add up.
void MixColly::Upper() { object().setLocalPosition({0, -20, -20}); }

void MixColly::Under() { object().setLocalPosition({0, 20, -20}); }

void MixColly::onTriggerEnter(eng::Volume& other) {
    const std::string& n = other.object().name();
    if (n == "upper") eng::send(object().parent(), "FoundUp"_n);
    else if (n == "under") eng::send(object().parent(), "FoundUn"_n);
}

}  // namespace game
