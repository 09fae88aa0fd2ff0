#pragma once
// Mutes the run scene's sound sources on its first frame when the player has
// switched sound effects off ("Fx" 1), and again whenever the switch changes
// (SetSfx, from the pause panel's switches).
#include <vector>

#include "engine/core/class_info.h"

namespace game {

class GameSfxHead : public eng::ComponentOf<GameSfxHead> {
public:
    static constexpr const char* kClassName = "GameSfxHead";
    static void describe(eng::ClassBuilder<GameSfxHead>& b) {
        b.field("sfxs", &GameSfxHead::sfxs);
        b.message<&GameSfxHead::SetSfx>("SetSfx");
    }

    std::vector<eng::ObjRef> sfxs;  // objects with the scene's sound sources

    void start() override;
    void SetSfx();
};

}  // namespace game
