#pragma once
// The sound switches: mutes or restores five sound sources when the player
// switches sound effects off or on ("Fx"), and makes the one music object of
// the launch, which outlives every scene, and stops or plays it ("Music").
// Both keys hold 1 while switched off.
#include <vector>

#include "engine/core/class_info.h"

namespace game {

struct ClassValues;

class SfxController : public eng::ComponentOf<SfxController> {
public:
    static constexpr const char* kClassName = "SfxController";
    static void describe(eng::ClassBuilder<SfxController>& b);

    static constexpr int kSources = 5;

    std::vector<eng::ObjRef> sfxs;  // objects with the five sound sources
    eng::PrefabRef mfx;             // the music object
    eng::ObjRef gmfx;               // the music object made from it

    void start() override;

    void SetGameMusic();
    void SetMfx();
    void SetSfx();

private:
    ClassValues& values() const;
    void setVolumes(const float (&volumes)[kSources]);
};

}  // namespace game
