#pragma once
// The carousel's right arrow: a press sends PressedButton with its name to
// `sender`. Once the carousel has reached its last pass (pressedRh, set by
// the carousel), its clip event CheckMover plays "free" on its own animator.
#include "engine/core/class_info.h"
#include "game/menus/button_relay.h"

namespace game {

class ButtonHeaderRh : public eng::ComponentOf<ButtonHeaderRh> {
public:
    static constexpr const char* kClassName = "ButtonHeaderRh";
    static void describe(eng::ClassBuilder<ButtonHeaderRh>& b) {
        b.field("sender", &ButtonHeaderRh::sender);
        b.message<&ButtonHeaderRh::SetAction>("SetAction");
        b.message<&ButtonHeaderRh::CheckMover>("CheckMover");
    }

    eng::ObjRef sender;

    void SetAction() { relay::sendName(sender, object()); }
    void CheckMover();
};

}  // namespace game
