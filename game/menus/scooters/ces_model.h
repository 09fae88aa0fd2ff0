#pragma once
// A scooter model of the scooter scene's row: SetHandAnim (the row, when
// the model comes to the centre) plays its greeting, the state "hand" of its
// own animator: the scooter hops and its rider waves.
#include "engine/core/class_info.h"
#include "game/runflow/panels.h"

namespace game {

class CesModel : public eng::ComponentOf<CesModel> {
public:
    static constexpr const char* kClassName = "CesModel";
    static void describe(eng::ClassBuilder<CesModel>& b) { b.message<&CesModel::SetHandAnim>("SetHandAnim"); }

    void SetHandAnim() { panels::play(&object(), eng::Name("hand")); }
};

}  // namespace game
