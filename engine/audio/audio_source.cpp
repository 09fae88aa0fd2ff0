/*
 * Plays sounds for one object through the runtime's audio backend. voice_ follows only the
 * source's own clip: play() fills it, update() passes volume changes on and stopVoice() clears it.
 * One-shots are started and forgotten, so stop() and disabling don't end them.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/runtime.h"

namespace eng {

void AudioSource::describe(ClassBuilder<AudioSource>& b) {
    b.field("clip", &AudioSource::clip);
    b.field("volume", &AudioSource::volume);
    b.field("mute", &AudioSource::mute);
    b.field("loop", &AudioSource::loop);
    b.field("playOnAwake", &AudioSource::playOnAwake);
    b.validate<&AudioSource::validateData>();
}

float AudioSource::effectiveVolume() const { return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::stopVoice() {
    // An id below 0 means no voice, so stopping twice, as when disabled and then destroyed, does
    // nothing the second time.
    if (voice_.id < 0) return;
    rt().audio().stop(voice_.id);
    voice_.id = -1;
}

void AudioSource::play() {
    // Comes before the checks, so play() on a muted source still ends the old voice.
    stopVoice();
    // Sound effects are switched off by muting their sources: a muted or
    // switched-off source starts nothing.
    if (mute || clip.empty() || !isActiveAndEnabled()) return;
    voice_.volume = effectiveVolume();
    voice_.id = rt().audio().play(clip.path, voice_.volume, loop);
}

void AudioSource::playOneShot(const SoundRef& c) {
    if (mute || c.empty() || !isActiveAndEnabled()) return;
    rt().audio().play(c.path, effectiveVolume(), false);
}

void AudioSource::stop() { stopVoice(); }

bool AudioSource::isPlaying() const { return voice_.id >= 0 && rt().audio().playing(voice_.id); }

void AudioSource::awake() {
    if (playOnAwake) play();
}

void AudioSource::update() {
    if (voice_.id < 0) return;
    const float v = effectiveVolume();
    // An exact comparison is enough, as voice_.volume is a copy of the last value sent.
    if (v == voice_.volume) return;
    voice_.volume = v;
    rt().audio().setVolume(voice_.id, v);
}

void AudioSource::onDisable() { stopVoice(); }

void AudioSource::onDestroy() { stopVoice(); }

bool AudioSource::validateData(Runtime&, std::string& error) const {
    if (playOnAwake && clip.empty()) {
        error = "AudioSource: playOnAwake needs a clip";
        return false;
    }
    if (volume < 0 || volume > 1) {
        error = "AudioSource: volume must lie between 0 and 1";
        return false;
    }
    return true;
}

}  // namespace eng
