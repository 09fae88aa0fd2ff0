#pragma once
// The "Tap To Play" caption: whenever its object is switched on it writes the
// caption in the player's language into its own text and its child "play".
#include "engine/core/class_info.h"

namespace game {

class TapForPlay : public eng::ComponentOf<TapForPlay> {
public:
    static constexpr const char* kClassName = "TapForPlay";
    static void describe(eng::ClassBuilder<TapForPlay>&) {}

    void onEnable() override;
};

}  // namespace game
