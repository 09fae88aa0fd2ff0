#pragma once
// A home or page button: a press sends PressedButton with the button's name to `sender`.
#include "engine/core/class_info.h"
#include "game/menus/button_relay.h"

namespace game {

class ButtonHeader : public eng::ComponentOf<ButtonHeader> {
public:
    static constexpr const char* kClassName = "ButtonHeader";
    static void describe(eng::ClassBuilder<ButtonHeader>& b) {
        b.field("sender", &ButtonHeader::sender);
        b.message<&ButtonHeader::SetAction>("SetAction");
    }

    eng::ObjRef sender;

    void SetAction() { relay::sendName(sender, object()); }
};

}  // namespace game
