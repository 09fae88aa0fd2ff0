#pragma once
// A button that names itself by its tag: a press sends PressedButton with the
// object's tag (not its name) to `sender`, so several copies of one button can
// share a name and still tell apart.
#include "engine/core/class_info.h"
#include "engine/core/messages.h"

namespace game {

class ButtonTagSender : public eng::ComponentOf<ButtonTagSender> {
public:
    static constexpr const char* kClassName = "ButtonTagSender";
    static void describe(eng::ClassBuilder<ButtonTagSender>& b) {
        b.field("sender", &ButtonTagSender::sender);
        b.message<&ButtonTagSender::SetAction>("SetAction");
    }

    eng::ObjRef sender;

    void SetAction() { eng::send(sender, eng::Name("PressedButton"), eng::MessageArg{object().tag()}); }
};

}  // namespace game
