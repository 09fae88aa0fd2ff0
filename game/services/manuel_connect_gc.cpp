#include "game/services/manuel_connect_gc.h"

#include "engine/core/messages.h"
#include "engine/runtime.h"
#include "game/core/class_values.h"

namespace game {
using namespace eng::literals;

void ManuelConnectGC::describe(eng::ClassBuilder<ManuelConnectGC>& b) {
    b.field("rcvr", &ManuelConnectGC::rcvr);
    b.message<&ManuelConnectGC::PressedMe>("PressedMe");
}

// Sign-in is tried once a launch: after that the button has nothing to do.
void ManuelConnectGC::onEnable() {
    if (rt().context<ClassValues>().gameCenterState != 0) object().setActive(false);
}

void ManuelConnectGC::PressedMe() {
    eng::send(rcvr.get(), "PressedGameCenterBtn"_n);
    object().setActive(false);
}

}  // namespace game
