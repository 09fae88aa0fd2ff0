#pragma once
// Where sounds go. The frontend plays them through the sound device; headless
// runs keep a silent backend that records the last clips for tests.
#include <cstddef>
#include <string>
#include <vector>

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts a clip; returns a voice id (or -1 when nothing plays).
    virtual int play(const std::string& clip, float volume, bool loop) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual bool playing(int voice) const = 0;
};

// Nothing is heard; a looping voice counts as playing until it is stopped,
// any other voice as over at once.
class SilentAudio : public AudioBackend {
public:
    static constexpr std::size_t kHistorySize = 64;

    struct LoopingVoice {
        int voice;
        std::string clip;
        float volume;  // as last set
    };

    int play(const std::string& clip, float volume, bool loop) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool playing(int voice) const override;
    const std::vector<std::string>& history() const { return history_; }  // last clips, newest last
    const std::vector<LoopingVoice>& loops() const { return loops_; }    // looping voices still sounding

private:
    std::vector<std::string> history_;  // kept in place when full: a sound makes no allocation
    int nextVoice_ = 1;
    std::vector<LoopingVoice> loops_;
};

}  // namespace eng
