#pragma once
// The big play button: a press sends PressedButton with its name to `sender`.
#include "engine/core/class_info.h"
#include "game/menus/button_relay.h"

namespace game {

class MainGoButton : public eng::ComponentOf<MainGoButton> {
public:
    static constexpr const char* kClassName = "MainGoButton";
    static void describe(eng::ClassBuilder<MainGoButton>& b) {
        b.field("sender", &MainGoButton::sender);
        b.message<&MainGoButton::SetAction>("SetAction");
    }

    eng::ObjRef sender;

    void SetAction() { relay::sendName(sender, object()); }
};

}  // namespace game
