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
    void update() override;  // passes volume and mute changes to the playing voice
    void onDisable() override;
    void onDestroy() override;
    bool validateData(Runtime& rt, std::string& error) const;

private:
    // The voice of the source's own clip. It belongs to the source that
    // started it: a copy of a playing source (a template copied at run time)
    // starts silent instead of sharing the voice.
    struct Voice {
        int id = -1;
        float volume = 0;  // what the backend was last told
        Voice() = default;
        Voice(const Voice&) {}
        Voice& operator=(const Voice&) = delete;
    };

    float effectiveVolume() const;
    void stopVoice();

    Voice voice_;
};

}  // namespace eng
