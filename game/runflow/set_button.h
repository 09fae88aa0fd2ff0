#pragma once
// A button's relay: a press (PressedMe, the Button's operation) sends
// PressedButton with the button object's own name to the receiver.
#include "engine/core/class_info.h"

namespace game {

class SetButton : public eng::ComponentOf<SetButton> {
public:
    static constexpr const char* kClassName = "SetButton";
    static void describe(eng::ClassBuilder<SetButton>& b) {
        b.field("rcvr", &SetButton::rcvr);
        b.message<&SetButton::PressedMe>("PressedMe");
    }

    eng::ObjRef rcvr;

    void PressedMe();
};

}  // namespace game
