#pragma once
// The music of the launch, on the one music object (made once, it outlives
// every scene). It starts playing unless music is switched off ("Music" 1)
// and then looks at the switch about once a second (every 61st frame), so a
// switch on the options page takes effect within a second.
#include "engine/core/class_info.h"
#include "engine/core/resource_refs.h"

namespace eng {
class Runtime;
}

namespace game {

// Makes the music object from `templ` unless `made` says one exists (each
// creator keeps its own flag); it survives every scene load. Returns it, or
// nullptr when none was made now.
eng::GameObject* makeMusicOnce(eng::Runtime& rt, int& made, const eng::PrefabRef& templ);

class MusicManager : public eng::ComponentOf<MusicManager> {
public:
    static constexpr const char* kClassName = "MusicManager";
    static void describe(eng::ClassBuilder<MusicManager>& b);

    static constexpr int kCheckEvery = 61;

    int mx = 0;  // last applied: 1 stopped, 0 playing
    int ct = 0;  // frames since the last look

    void awake() override;
    void update() override;
};

}  // namespace game
