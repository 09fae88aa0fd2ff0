/*
 * Turns two incoming messages into two others for the same receiver, keeping nothing in between.
 */
#include "game/runflow/set_pause_button.h"

#include "engine/core/messages.h"

namespace game {

using namespace eng::literals;

void SetPauseButton::PressedMe() { eng::send(rcvr, "SetPause"_n); }

void SetPauseButton::CompletedTimeMission() { eng::send(rcvr, "CompTimeMssn"_n); }

}  // namespace game
