#pragma once
// On the model's holder "vhr": the scooter model reports the mission win
// (strip code 7), the end of a high jump (CheckPown) and the clip-driven strip
// codes to its parent; this passes them on to the scooter object above.
#include "engine/core/class_info.h"

namespace game {

class StripRelay : public eng::ComponentOf<StripRelay> {
public:
    static constexpr const char* kClassName = "StripRelay";
    static void describe(eng::ClassBuilder<StripRelay>& b);

    void SetStrip(int code);
    void CheckPown();
};

}  // namespace game
