#pragma once
// A scene's own maker of the music object, for a scene the game may start
// in (the scooter and shop scenes with --scene): before its first frame it
// makes one copy of `mfxi` that outlives scene loads, once a process
// (`theping`), and only when no other maker has made the music already, so
// the music never plays twice over itself.
#include "engine/core/class_info.h"
#include "engine/core/resource_refs.h"

namespace game {

class SetMfx : public eng::ComponentOf<SetMfx> {
public:
    static constexpr const char* kClassName = "SetMfx";
    static void describe(eng::ClassBuilder<SetMfx>& b) { b.field("mfxi", &SetMfx::mfxi); }

    eng::PrefabRef mfxi;  // the music object

    void start() override;
};

}  // namespace game
