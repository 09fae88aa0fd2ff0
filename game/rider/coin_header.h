#pragma once
// On a group of coins: the coins stay off until the group comes within sight
// ahead of the main camera, then it switches them all on at once.
#include "engine/core/class_info.h"

namespace game {

class CoinHeader : public eng::ComponentOf<CoinHeader> {
public:
    static constexpr const char* kClassName = "CoinHeader";
    static void describe(eng::ClassBuilder<CoinHeader>& b);

    static constexpr float kSight = 6000;  // how far ahead of the camera the coins come alive

    int state = 0;  // 1 once the coins are on

    void update() override;
};

}  // namespace game
