/*
 * Keeps the names of recent clips and a list of looping voices, the only ones that stop(),
 * setVolume() and playing() can find.
 */
#include <algorithm>

#include "engine/audio/audio_backend.h"

namespace eng {

int SilentAudio::play(const std::string& clip, float volume, bool loop) {
    if (history_.size() < kHistorySize) {
        history_.push_back(clip);
    } else {
        // The oldest goes round to the end and takes the new name in its buffer.
        std::rotate(history_.begin(), history_.begin() + 1, history_.end());
        history_.back() = clip;
    }
    // One-shots use up ids too, so a finished one's id is not given to the next loop.
    const int voice = nextVoice_++;
    if (loop) loops_.push_back({voice, clip, volume});
    return voice;
}

void SilentAudio::stop(int voice) {
    const auto same = [voice](const LoopingVoice& l) { return l.voice == voice; };
    // An unknown or already stopped id matches nothing and leaves the list unchanged.
    loops_.erase(std::remove_if(loops_.begin(), loops_.end(), same), loops_.end());
}

void SilentAudio::setVolume(int voice, float volume) {
    for (LoopingVoice& l : loops_)
        if (l.voice == voice) l.volume = volume;
}

bool SilentAudio::playing(int voice) const {
    return std::any_of(loops_.begin(), loops_.end(), [voice](const LoopingVoice& l) { return l.voice == voice; });
}

}  // namespace eng
