#pragma once
// The price button of the character page: a press sends PressedButton with
// its name to `sender`; ChangeContent is passed on to the same receiver.
#include "engine/core/class_info.h"
#include "game/menus/button_relay.h"

namespace game {

class CSPriceButton : public eng::ComponentOf<CSPriceButton> {
public:
    static constexpr const char* kClassName = "CSPriceButton";
    static void describe(eng::ClassBuilder<CSPriceButton>& b) {
        b.field("sender", &CSPriceButton::sender);
        b.message<&CSPriceButton::SetAction>("SetAction");
        b.message<&CSPriceButton::ChangeContent>("ChangeContent");
    }

    eng::ObjRef sender;

    void SetAction() { relay::sendName(sender, object()); }
    void ChangeContent() { eng::send(sender, eng::Name("ChangeContent")); }
};

}  // namespace game
