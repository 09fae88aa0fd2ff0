/*
 * Hands MissSucc on, under the same name, to the child "col" of its own object.
 */
#include "game/rider/mission_relay.h"

#include "engine/core/messages.h"

namespace game {

using namespace eng::literals;

void MissionRelay::describe(eng::ClassBuilder<MissionRelay>& b) { b.message<&MissionRelay::MissSucc>("MissSucc"); }

void MissionRelay::MissSucc() { eng::send(object().child("col"), "MissSucc"_n); }

}  // namespace game
