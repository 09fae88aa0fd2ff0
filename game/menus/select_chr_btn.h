#pragma once
// A rider button of the character page: a press sends PressedButton with its name to `sender`.
#include "engine/core/class_info.h"
#include "game/menus/button_relay.h"

namespace game {

class SelectChrBtn : public eng::ComponentOf<SelectChrBtn> {
public:
    static constexpr const char* kClassName = "SelectChrBtn";
    static void describe(eng::ClassBuilder<SelectChrBtn>& b) {
        b.field("sender", &SelectChrBtn::sender);
        b.message<&SelectChrBtn::SetAction>("SetAction");
    }

    eng::ObjRef sender;

    void SetAction() { relay::sendName(sender, object()); }
};

}  // namespace game
