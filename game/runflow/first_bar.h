#pragma once
// On the fill of booster slot "0": its emptying clip ends with BarEnded,
// which tells the bar container that this slot's booster ran out.
#include "engine/core/class_info.h"

namespace game {

class FirstBar : public eng::ComponentOf<FirstBar> {
public:
    static constexpr const char* kClassName = "FirstBar";
    static void describe(eng::ClassBuilder<FirstBar>& b);

    eng::ObjRef rcvr;  // the bar container

    void BarEnded();
};

}  // namespace game
