/*
 * Applies the stored sound switches to live audio sources. Effects are silenced through their
 * volumes, while music is stopped and played as a whole. The setters read the store themselves, so
 * a switch has to be stored before its message is sent. SetMfx acts only once SetGameMusic has
 * obtained the music object.
 */
#include "game/runflow/sfx_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/runtime.h"
#include "game/menus/music_manager.h"
#include "game/core/class_values.h"

namespace game {

namespace {

constexpr float kSilent[SfxController::kSources] = {0, 0, 0, 0, 0};
// The sources' volumes with sound effects on.
constexpr float kOn[SfxController::kSources] = {0.4f, 0.4f, 0.2f, 0.01f, 0.3f};

}  // namespace

void SfxController::describe(eng::ClassBuilder<SfxController>& b) {
    b.field("sfxs", &SfxController::sfxs);
    b.field("mfx", &SfxController::mfx);
    b.message<&SfxController::SetGameMusic>("SetGameMusic");
    b.message<&SfxController::SetMfx>("SetMfx");
    b.message<&SfxController::SetSfx>("SetSfx");
}

ClassValues& SfxController::values() const { return rt().context<ClassValues>(); }

void SfxController::start() {
    // Only the muted case needs work; otherwise the sources keep the volumes they came with.
    if (rt().store().getInt("Fx") == 1) setVolumes(kSilent);
}

void SfxController::setVolumes(const float (&volumes)[kSources]) {
    // Volumes go by position, so the order of sfxs matters; an empty entry is skipped without
    // shifting the rest.
    for (std::size_t i = 0; i < sfxs.size() && i < kSources; ++i)
        if (auto* s = sfxs[i] ? sfxs[i]->get<eng::AudioSource>() : nullptr) s->volume = volumes[i];
}

void SfxController::SetGameMusic() {
    // A null result leaves gmfx as it was.
    if (eng::GameObject* music = makeMusicOnce(rt(), values().musicState, mfx)) gmfx = eng::ObjRef(music);
}

void SfxController::SetMfx() {
    eng::GameObject* music = gmfx.get();
    auto* source = music ? music->getInChildren<eng::AudioSource>() : nullptr;
    if (!source) return;
    const int off = rt().store().getInt("Music");
    if (off == 1) source->stop();
    else if (off == 0) source->play();
}

void SfxController::SetSfx() {
    const int off = rt().store().getInt("Fx");
    if (off == 1) setVolumes(kSilent);
    else if (off == 0) setVolumes(kOn);
}

}  // namespace game
