/*
 * One receiver can serve several buttons, because the message carries the name.
 */
#include "game/runflow/set_button.h"

#include "engine/core/messages.h"

namespace game {

using namespace eng::literals;

void SetButton::PressedMe() { eng::send(rcvr, "PressedButton"_n, eng::MessageArg{object().name()}); }

}  // namespace game
