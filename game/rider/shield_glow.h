#pragma once
// The bubble around the rider while a shield is on: shown while the ride is
// shielded, blinking in the shield's last two seconds so the player sees it
// is about to end.
#include "engine/core/class_info.h"
#include "engine/core/object_ref.h"

namespace game {

class ShieldGlow : public eng::ComponentOf<ShieldGlow> {
public:
    static constexpr const char* kClassName = "ShieldGlow";
    static void describe(eng::ClassBuilder<ShieldGlow>& b);

    static constexpr float kWarnSeconds = 2;  // the blinking at the end
    static constexpr int kBlinksPerSecond = 4;

    eng::ObjRef glow;   // the bubble, off while there is no shield
    eng::ObjRef bares;  // the booster bars, which time the shield

    void update() override;
};

}  // namespace game
