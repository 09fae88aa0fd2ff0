/*
 * Hands both messages on, unchanged and under the same name, to the parent of its own object; it
 * keeps no state between calls.
 */
#include "game/rider/strip_relay.h"

#include "engine/core/messages.h"

namespace game {

using namespace eng::literals;

void StripRelay::describe(eng::ClassBuilder<StripRelay>& b) {
    b.message<&StripRelay::SetStrip>("SetStrip");
    b.message<&StripRelay::CheckPown>("CheckPown");
}

void StripRelay::SetStrip(int code) { eng::send(object().parent(), "SetStrip"_n, code); }

void StripRelay::CheckPown() { eng::send(object().parent(), "CheckPown"_n); }

}  // namespace game
