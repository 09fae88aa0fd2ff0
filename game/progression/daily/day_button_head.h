#pragma once
// The relay of a daily slot or tab: a press of its area (SetAction) sends
// PressedButton with the slot's name to `sender`; the end of the slot's
// appearing clip (ItemEnable) tells its page the slot has come in.
#include "engine/core/class_info.h"
#include "game/menus/button_relay.h"

namespace game {

class DayButtonHead : public eng::ComponentOf<DayButtonHead> {
public:
    static constexpr const char* kClassName = "DayButtonHead";
    static void describe(eng::ClassBuilder<DayButtonHead>& b) {
        b.field("sender", &DayButtonHead::sender);
        b.message<&DayButtonHead::SetAction>("SetAction");
        b.message<&DayButtonHead::ItemEnable>("ItemEnable");
    }

    eng::ObjRef sender;

    void SetAction() { relay::sendName(sender, object()); }
    void ItemEnable() { eng::send(object().parent(), eng::Name("ItemEnabled"), eng::MessageArg{object().name()}); }
};

}  // namespace game
