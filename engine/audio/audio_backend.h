#pragma once
// Where sounds go. The frontend plays them through the sound device; headless
// runs keep a silent backend that records the last clips for tests.
#include <deque>
#include <string>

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

class SilentAudio : public AudioBackend {
public:
    int play(const std::string& clip, float volume, bool loop) override;
    void stop(int voice) override;
    void setVolume(int, float) override {}
    bool playing(int voice) const override;
    const std::deque<std::string>& history() const { return history_; }  // last clips, newest last

private:
    std::deque<std::string> history_;
    int nextVoice_ = 1;
    int loopingVoice_ = -1;
};

}  // namespace eng
