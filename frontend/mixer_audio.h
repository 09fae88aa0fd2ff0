#pragma once
// The game's sounds through SDL_mixer: every clip of data/sounds is made by
// the synthesiser at start, on a worker thread while the window opens and
// draws, and played on a mixer channel; a voice id names one play of a clip. A machine without a sound device plays silently (one
// line on stderr says so) and never fails to start.
#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/data/document.h"

struct Mix_Chunk;

namespace fe {

class MixerAudio : public eng::AudioBackend {
public:
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool hasDevice() const { return device_; }
    // Makes every clip of the catalogue. Voices asked for before (a scene's
    // music starts while it loads, before the window runs) start now.
    bool load(const std::map<std::string, eng::DataNode>& sounds, eng::DataError& err) {
        startLoading(sounds);
        return finishLoading(true, err);
    }
    // The same in two halves: the clips are made on a worker thread, and
    // finishLoading takes them once they are made (waiting for them with
    // `wait`); until then it does nothing. False with the error of a broken
    // description.
    void startLoading(const std::map<std::string, eng::DataNode>& sounds);
    bool finishLoading(bool wait, eng::DataError& err);
    bool loaded() const { return loaded_; }

    int play(const std::string& clip, float volume, bool loop) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool playing(int voice) const override;

private:
    struct Clip {
        std::vector<std::int16_t> pcm;  // stereo, interleaved
        Mix_Chunk* chunk = nullptr;
        bool loop = false;
    };
    struct Pending {
        int voice;
        std::string clip;
        float volume;
        bool loop;
    };
    int start(int voice, const std::string& clip, float volume, bool loop);
    int channelOf(int voice) const;
    void stopWorker();
    void synthesise();  // the worker's work: every description made into a clip

    // The worker's work: the descriptions in, the clips (or an error) out.
    std::thread worker_;
    std::atomic<bool> made_{false}, quit_{false};
    bool taking_ = false;  // clips are being made that finishLoading has not taken yet
    std::vector<std::pair<std::string, eng::DataNode>> descriptions_;
    std::vector<std::pair<std::string, Clip>> synthesised_;
    bool synthOk_ = true;
    eng::DataError synthError_;

    bool device_ = false;
    bool loaded_ = false;
    int nextVoice_ = 1;
    std::map<std::string, Clip, std::less<>> clips_;
    std::vector<int> channelVoice_;  // the voice each mixer channel plays last
    std::vector<Pending> pending_;
    eng::SilentAudio silent_;  // stands in when there is no device
};

}  // namespace fe
