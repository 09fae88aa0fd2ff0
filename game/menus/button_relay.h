#pragma once
// What the menu buttons' relays share: a press (the Button's operation
// SetAction) forwards exactly one message to the relay's receiver, most of
// them PressedButton with the button object's own name. A relay without a
// receiver sends nothing.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/messages.h"

namespace game::relay {

inline void sendName(const eng::ObjRef& to, const eng::GameObject& button) {
    eng::send(to, eng::Name("PressedButton"), eng::MessageArg{button.name()});
}

}  // namespace game::relay
