/*
 * Passes both rocket messages up to the parent object under the same names, so the sender has to
 * reach only this object and not the one above it.
 */
#include "game/rider/head_relay.h"

#include "engine/core/messages.h"

namespace game {

using namespace eng::literals;

void HeadRelay::describe(eng::ClassBuilder<HeadRelay>& b) {
    b.message<&HeadRelay::SetHigherRocket>("SetHigherRocket");
    b.message<&HeadRelay::NoHigherRocket>("NoHigherRocket");
}

void HeadRelay::SetHigherRocket() { eng::send(object().parent(), "SetHigherRocket"_n); }

void HeadRelay::NoHigherRocket() { eng::send(object().parent(), "NoHigherRocket"_n); }

}  // namespace game
