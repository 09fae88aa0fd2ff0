/*
 * Acts on the parent of each volume met: "tra" reports the parent's name to the root as JoinTrack,
 * "brocoli" has the parent destroyed.
 */
#include "game/world/block_taker.h"

#include "engine/physics/volume.h"
#include "engine/runtime.h"

namespace game {

using namespace eng::literals;

void BlockTaker::take(eng::Volume& other) {
    eng::GameObject& o = other.object();
    eng::GameObject* parent = o.parent();
    if (!parent) return;
    if (o.hasTag("tra")) {
        eng::send(o.root(), "JoinTrack"_n, parent->name());
    } else if (o.hasTag("brocoli")) {
        rt().world.destroy(parent);
    }
}

}  // namespace game
