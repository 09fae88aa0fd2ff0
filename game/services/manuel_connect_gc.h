#pragma once
// A manual connect button: pressed, it sends PressedGameCenterBtn to its
// receiver (the home canvas, where KvTopList signs in) and hides itself. It
// is hidden from the start once this launch has tried to sign in.
#include "engine/core/class_info.h"

namespace game {

class ManuelConnectGC : public eng::ComponentOf<ManuelConnectGC> {
public:
    static constexpr const char* kClassName = "ManuelConnectGC";
    static void describe(eng::ClassBuilder<ManuelConnectGC>& b);

    eng::ObjRef rcvr;

    void onEnable() override;
    void PressedMe();
};

}  // namespace game
