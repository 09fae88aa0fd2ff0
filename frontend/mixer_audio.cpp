/*
 * Turns sound descriptions into 16-bit stereo clips and plays them on SDL_mixer channels, each
 * play known by a voice id. startLoading hands the descriptions to synthesise; finishLoading joins
 * the worker and moves the results into clips_, so that map is touched on the caller's thread
 * alone. Plays asked for before the first load wait in pending_ and keep their ids. Without a
 * device the play calls go to silent_.
 */
#include "frontend/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "frontend/sound_synth.h"

namespace fe {
namespace {

constexpr int kFirstChannels = 16;
// start doubles the channels when they are all busy: 16, 32, 64, and no further.
constexpr int kMaxChannels = 64;

#ifndef __EMSCRIPTEN__  // a browser page plays through the page's Web Audio, and loads no libraries
// alsa-lib prints its own lines when there is no sound card; a game with no
// sound says so once, so those go quiet. Looked up at run time: no build dependency.
extern "C" void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
    static void* lib = SDL_LoadObject("libasound.so.2");
    if (!lib) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(SDL_LoadFunction(lib, "snd_lib_error_set_handler"))) set(&quietAlsa);
}
#endif

int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

MixerAudio::MixerAudio() {
#ifndef __EMSCRIPTEN__
    silenceAlsa();
#endif
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else if (Mix_OpenAudioDevice(SynthClip::kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        why = Mix_GetError();
        // The destructor leaves SDL alone when device_ is false, so the subsystem is closed here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        device_ = true;
        Mix_AllocateChannels(kFirstChannels);
        channelVoice_.assign(kFirstChannels, 0);
    }
    if (!device_) std::fprintf(stderr, "lanerider: no sound device (%s); the game plays silently\n", why.c_str());
}

// The worker goes first, since it uses the members. Channels halt before their chunks are freed,
// and the chunks go while the mixer is still open.
MixerAudio::~MixerAudio() {
    stopWorker();
    if (!device_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_)
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::stopWorker() {
    if (!worker_.joinable()) return;
    // synthesise looks at this between clips, so the join waits for the clip in hand at most.
    quit_ = true;
    worker_.join();
}

void MixerAudio::startLoading(const std::map<std::string, eng::DataNode>& sounds) {
    // An earlier worker writes to the same lists, so it must end before they are reset; quit_ is
    // cleared after that, or the old one might run on.
    stopWorker();
    quit_ = false;
    made_ = false;
    descriptions_.assign(sounds.begin(), sounds.end());
    synthesised_.clear();
    synthOk_ = true;
    taking_ = true;
#ifdef __EMSCRIPTEN__
    synthesise();  // a browser page has no threads: the clips are made at once
#else
    // The synthesiser reads only its descriptions: no SDL, nothing shared.
    worker_ = std::thread([this] { synthesise(); });
#endif
}

void MixerAudio::synthesise() {
    for (const auto& [path, node] : descriptions_) {
        if (quit_) break;
        SynthClip synth;
        if (!SoundSynth::make(node, synth, synthError_)) {
            synthOk_ = false;
            break;
        }
        if (!device_) continue;  // checked all the same, so a bad description shows on every machine
        Clip clip;
        clip.loop = synth.loop;
        clip.pcm.resize(synth.samples.size() * 2);
        for (std::size_t i = 0; i < synth.samples.size(); ++i) {
            // The one channel of samples goes to both ears: sample i fills places 2i and 2i + 1. A
            // sample of 0.5 becomes 16384, and 1.5 is cut to 32767 rather than wrapping.
            const auto v = static_cast<std::int16_t>(std::lround(std::clamp(synth.samples[i], -1.0f, 1.0f) * 32767));
            clip.pcm[2 * i] = clip.pcm[2 * i + 1] = v;
        }
        synthesised_.emplace_back(path, std::move(clip));
    }
    // Set after an error too, so that finishLoading comes to report it.
    made_ = true;
}

bool MixerAudio::finishLoading(bool wait, eng::DataError& err) {
    if (!taking_ || (!wait && !made_)) return true;
    // The join makes the worker's lists and error visible to this thread, so they are read after
    // it.
    if (worker_.joinable()) worker_.join();
    taking_ = false;
    if (!synthOk_) {
        err = synthError_;
        return false;
    }
    for (auto& [path, made] : synthesised_) {
        Clip& clip = clips_[path];
        if (clip.chunk) Mix_FreeChunk(clip.chunk);  // made again: the old chunk goes before its samples
        // The chunk is made after the move because it points into pcm without copying; pcm must
        // stay unchanged while the chunk lives.
        clip = std::move(made);
        clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.pcm.data()),
                                       static_cast<Uint32>(clip.pcm.size() * sizeof(std::int16_t)));
    }
    synthesised_.clear();
    descriptions_.clear();
    loaded_ = true;
    std::vector<Pending> waiting;
    waiting.swap(pending_);
    for (const Pending& p : waiting) start(p.voice, p.clip, p.volume, p.loop);
    return true;
}

// An id stays in its slot after the clip has ended, until another voice takes the channel; 0 marks
// a slot with no voice.
int MixerAudio::channelOf(int voice) const {
    for (std::size_t ch = 0; ch < channelVoice_.size(); ++ch)
        if (channelVoice_[ch] == voice) return static_cast<int>(ch);
    return -1;
}

int MixerAudio::start(int voice, const std::string& name, float volume, bool loop) {
    auto it = clips_.find(name);
    if (it == clips_.end() || !it->second.chunk) return -1;
    const int loops = (loop || it->second.loop) ? -1 : 0;
    int ch = Mix_PlayChannel(-1, it->second.chunk, loops);
    if (ch < 0 && static_cast<int>(channelVoice_.size()) < kMaxChannels) {  // all busy: more channels
        const int more = std::min(kMaxChannels, static_cast<int>(channelVoice_.size()) * 2);
        Mix_AllocateChannels(more);
        channelVoice_.resize(static_cast<std::size_t>(more), 0);
        ch = Mix_PlayChannel(-1, it->second.chunk, loops);
    }
    if (ch < 0) return -1;
    channelVoice_[static_cast<std::size_t>(ch)] = voice;
    // A channel keeps the volume of the sound before, so it is set for each play.
    Mix_Volume(ch, mixVolume(volume));
    return voice;
}

int MixerAudio::play(const std::string& clip, float volume, bool loop) {
    if (!device_) return silent_.play(clip, volume, loop);
    const int voice = nextVoice_++;
    if (!loaded_) {
        pending_.push_back({voice, clip, volume, loop});
        return voice;
    }
    return start(voice, clip, volume, loop);
}

void MixerAudio::stop(int voice) {
    if (!device_) return silent_.stop(voice);
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [voice](const Pending& p) { return p.voice == voice; }),
                   pending_.end());
    if (const int ch = channelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoice_[static_cast<std::size_t>(ch)] = 0;
    }
}

void MixerAudio::setVolume(int voice, float volume) {
    if (!device_) return silent_.setVolume(voice, volume);
    for (Pending& p : pending_)
        if (p.voice == voice) p.volume = volume;
    if (const int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

// A waiting voice counts as playing. A found channel may have finished, so the mixer is asked as
// well.
bool MixerAudio::playing(int voice) const {
    if (!device_) return silent_.playing(voice);
    for (const Pending& p : pending_)
        if (p.voice == voice) return true;
    const int ch = channelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

}  // namespace fe
