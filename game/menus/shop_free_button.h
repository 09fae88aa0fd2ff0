#pragma once
// The shop's free-coins button: a press sends PressedButton with its name to `sender`.
#include "engine/core/class_info.h"
#include "game/menus/button_relay.h"

namespace game {

class ShopFreeButton : public eng::ComponentOf<ShopFreeButton> {
public:
    static constexpr const char* kClassName = "ShopFreeButton";
    static void describe(eng::ClassBuilder<ShopFreeButton>& b) {
        b.field("sender", &ShopFreeButton::sender);
        b.message<&ShopFreeButton::SetAction>("SetAction");
    }

    eng::ObjRef sender;

    void SetAction() { relay::sendName(sender, object()); }
};

}  // namespace game
