#pragma once
// A sound source on an object: plays its clip (or a clip given once) through
// the audio backend, with volume, mute and loop. Headless runs use a silent
// backend that still records what was played, so tests can check sounds.
#include <string>

#include "engine/core/class_info.h"

namespace eng {

class AudioSource : public ComponentOf<AudioSource> {
public:
    static constexpr const char* kClassName = "AudioSource";
    static void describe(ClassBuilder<AudioSource>& b);

    SoundRef clip;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;

    void play();                         // the source's own clip, replacing what it plays
    void playOneShot(const SoundRef& c); // a clip over whatever plays
    void stop();
    bool isPlaying() const;

    void awake() override;
    void onDisable() override;
    void onDestroy() override;
    bool validateData(Runtime& rt, std::string& error) const;

private:
    int voice_ = -1;
};

}  // namespace eng
