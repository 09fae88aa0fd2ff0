/*
 * Creates the music object and keeps its audio source in step with the stored "Music" switch. `mx`
 * remembers what was last applied, so the periodic look acts only on a change and doesn't call
 * play again on each look.
 */
#include "game/menus/music_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/runtime.h"

namespace game {

eng::GameObject* makeMusicOnce(eng::Runtime& rt, int& made, const eng::PrefabRef& templ) {
    if (made != 0) return nullptr;
    // Set before the prefab is checked, so an empty `templ` also uses up the one attempt.
    made = 1;
    eng::GameObject* proto = templ.proto.get();
    if (!proto) return nullptr;
    eng::GameObject* music = rt.world.instantiate(*proto, nullptr);
    music->setLocalPosition({0, 0, 0});
    music->setLocalEuler({0, 0, 0});
    music->setSurvivesSceneLoad(true);
    return music;
}

void MusicManager::describe(eng::ClassBuilder<MusicManager>& b) {
    b.field("mx", &MusicManager::mx);
    b.field("ct", &MusicManager::ct);
}

void MusicManager::awake() {
    mx = rt().store().getInt("Music") == 1 ? 1 : 0;
    auto* source = object().get<eng::AudioSource>();
    if (!source) return;
    if (mx == 1) source->stop();
    else source->play();
}

void MusicManager::update() {
    if (++ct < kCheckEvery) return;
    ct = 0;
    auto* source = object().get<eng::AudioSource>();
    if (!source) return;
    // A value other than 0 or 1 changes nothing here.
    const int off = rt().store().getInt("Music");
    if (off == 0 && mx == 1) {
        source->play();
        mx = 0;
    } else if (off == 1 && mx == 0) {
        source->stop();
        mx = 1;
    }
}

}  // namespace game
