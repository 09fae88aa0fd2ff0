#pragma once
// A button for receivers that answer PressedMe: a press sends PressedMe with
// the button object's name to `rcvr`.
#include "engine/core/class_info.h"
#include "engine/core/messages.h"

namespace game {

class PressedButton : public eng::ComponentOf<PressedButton> {
public:
    static constexpr const char* kClassName = "PressedButton";
    static void describe(eng::ClassBuilder<PressedButton>& b) {
        b.field("rcvr", &PressedButton::rcvr);
        b.message<&PressedButton::SetAction>("SetAction");
    }

    eng::ObjRef rcvr;

    void SetAction() { eng::send(rcvr, eng::Name("PressedMe"), eng::MessageArg{object().name()}); }
};

}  // namespace game
