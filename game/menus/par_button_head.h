#pragma once
// A page button that can carry a burst (a new gift waiting): a press sends
// PressedButton with its name to `sender`; OpenBurst shows "head/burst" and
// tells its parent which item lit up (ItemEnabled with its name).
#include "engine/core/class_info.h"
#include "game/menus/button_relay.h"

namespace game {

class ParButtonHead : public eng::ComponentOf<ParButtonHead> {
public:
    static constexpr const char* kClassName = "ParButtonHead";
    static void describe(eng::ClassBuilder<ParButtonHead>& b) {
        b.field("sender", &ParButtonHead::sender);
        b.message<&ParButtonHead::SetAction>("SetAction");
        b.message<&ParButtonHead::OpenBurst>("OpenBurst");
    }

    eng::ObjRef sender;

    void SetAction() { relay::sendName(sender, object()); }
    void OpenBurst() {
        if (eng::GameObject* burst = object().find("head/burst")) burst->setActive(true);
        eng::send(object().parent(), eng::Name("ItemEnabled"), eng::MessageArg{object().name()});
    }
};

}  // namespace game
