#pragma once
// A short-lived effect (a sparkle, the confetti of a won mission): it deletes
// its object 40 frames after it came alive.
#include "engine/core/class_info.h"

namespace game {

class CoinEffect : public eng::ComponentOf<CoinEffect> {
public:
    static constexpr const char* kClassName = "CoinEffect";
    static constexpr int kLifeFrames = 40;

    int dtime = kLifeFrames;  // frames left

    void start() override;
    void update() override;
};

}  // namespace game
