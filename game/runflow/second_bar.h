#pragma once
// On the fill of booster slot "1": its emptying clip ends with BarEnded,
// which tells the bar container that this slot's booster ran out.
#include "engine/core/class_info.h"

namespace game {

class SecondBar : public eng::ComponentOf<SecondBar> {
public:
    static constexpr const char* kClassName = "SecondBar";
    static void describe(eng::ClassBuilder<SecondBar>& b);

    eng::ObjRef rcvr;  // the bar container

    void BarEnded();
};

}  // namespace game
