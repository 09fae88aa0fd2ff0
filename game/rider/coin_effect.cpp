/*
 * Counts down one per update and destroys its object at zero.
 */
#include "game/rider/coin_effect.h"

#include "engine/runtime.h"

namespace game {

void CoinEffect::start() { dtime = kLifeFrames; }

void CoinEffect::update() {
    if (--dtime <= 0) rt().world.destroy(&object());
}

}  // namespace game
