/*
 * Compares the group's x with the camera's on each update until the coins are on.
 */
#include "game/rider/coin_header.h"

#include "engine/runtime.h"

namespace game {

void CoinHeader::describe(eng::ClassBuilder<CoinHeader>& b) { b.field("state", &CoinHeader::state); }

void CoinHeader::update() {
    if (state == 1) return;
    const eng::GameObject* cam = rt().mainCamera();
    if (!cam) return;
    const float x = object().worldPosition().x;
    const float camX = cam->worldPosition().x;
    // With the camera at 1000, groups between 1000 and 7000 qualify, both ends excluded.
    if (x <= camX || x >= camX + kSight) return;
    for (eng::GameObject* coin : object().children()) coin->setActive(true);
    state = 1;
}

}  // namespace game
