#pragma once
// The home video button: a press sends PressedButton with its name to `sender`.
#include "engine/core/class_info.h"
#include "game/menus/button_relay.h"

namespace game {

class HomeVideoButton : public eng::ComponentOf<HomeVideoButton> {
public:
    static constexpr const char* kClassName = "HomeVideoButton";
    static void describe(eng::ClassBuilder<HomeVideoButton>& b) {
        b.field("sender", &HomeVideoButton::sender);
        b.message<&HomeVideoButton::SetAction>("SetAction");
    }

    eng::ObjRef sender;

    void SetAction() { relay::sendName(sender, object()); }
};

}  // namespace game
