/*
 * Turns a sound's data item into a buffer of samples. SoundSynth::make() reads the attributes
 * through a SoundReader, builds a Timbre and lists of Notes, sizes a silent buffer, lets render()
 * add each note into it, and finally rounds off the peaks. Reading and rendering are kept apart:
 * pitches and lengths are checked while reading, and render() relies on that. The reader's
 * number() and timbre() carry on after an error, so `ok` has to be tested before their values are
 * used.
 */
#include "frontend/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace fe {
namespace {

std::string tooLong(float seconds) {
    return "the sound would last " + std::to_string(static_cast<long long>(seconds)) + " s; a sound lasts at most " +
           std::to_string(static_cast<int>(SynthClip::kMaxSeconds)) + " s";
}

std::string pitchOutOfRange(const std::string& what) {
    return "a pitch lies above 0 and at most " + std::to_string(static_cast<int>(SynthClip::kMaxHz)) + " Hz: '" +
           what + "' is outside";
}

using eng::DataError;
using eng::DataNode;

constexpr double kTau = 6.283185307179586;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// How one voice sounds: shared by a plain sound and by each voice of a sequence.
struct Timbre {
    Wave wave = Wave::Sine;
    float duty = 0.5f;
    float attack = 0.005f, decay = 0.05f, sustain = 0.7f, release = 0.08f;
    float volume = 1;
    // The default is the fundamental alone at full gain.
    std::vector<std::pair<float, float>> partials{{1.0f, 1.0f}};  // frequency ratio, gain
    float vibratoRate = 0, vibratoDepth = 0;                       // Hz, semitones
    float lowpass = 0, lowpassTo = 0;                              // Hz; 0: none
};

struct Note {
    std::vector<float> hz;  // empty: a rest; a chord holds several
    float start = 0;        // seconds
    float length = 0;
};

// Serves plain sounds, sequences and voices alike; keys for one kind only are passed to known() as
// extras, as 'octave' is for voices. An attribute missing from both is refused even if some code
// reads it.
constexpr std::array kPlainKeys = {"wave", "duty", "attack", "decay", "sustain", "release", "volume", "partials",
                                   "vibrato", "lowpass", "lowpassTo", "freq", "to", "note", "notes", "step",
                                   "length", "loop", "tempo", "seed"};

// Reads one item's attributes. It holds references only, so the node, the clip name and the error
// must outlive it.
struct SoundReader {
    const DataNode& n;
    const std::string& clip;
    DataError& err;
    bool ok = true;

    // Keeps the first error and ignores later ones, which may only follow from it. The result is
    // always false, so callers can return it directly.
    bool fail(const std::string& m) {
        if (ok) err = n.error("sound " + clip + ": " + m);
        ok = false;
        return false;
    }
    // A missing attribute gives the fallback. A malformed one is recorded through fail() but a
    // value still comes back, which is why callers test `ok` afterwards.
    float number(const char* key, float fallback) {
        const std::string* v = n.attr(key);
        float f = fallback;
        if (v && !eng::parseFloatValue(*v, f)) fail(std::string(key) + " is a number, not '" + *v + "'");
        return f;
    }
    bool known(std::initializer_list<const char*> extra) {
        for (const auto& attr : n.attrs) {
            const std::string& k = attr.first;  // a plain name: lambdas can't capture a structured binding in every compiler
            bool found = std::find_if(kPlainKeys.begin(), kPlainKeys.end(), [&](const char* s) { return k == s; }) != kPlainKeys.end();
            for (const char* e : extra) found = found || k == e;
            if (!found) return fail("unknown attribute '" + k + "' (see docs/frontend.md)");
        }
        return true;
    }

    // Attributes the item lacks keep the value from `base`; this is how a voice takes over the
    // settings of its sequence.
    Timbre timbre(const Timbre& base) {
        Timbre t = base;
        if (const std::string* w = n.attr("wave")) {
            if (*w == "sine") t.wave = Wave::Sine;
            else if (*w == "square") t.wave = Wave::Square;
            else if (*w == "triangle") t.wave = Wave::Triangle;
            else if (*w == "saw") t.wave = Wave::Saw;
            else if (*w == "noise") t.wave = Wave::Noise;
            else fail("wave is sine, square, triangle, saw or noise, not '" + *w + "'");
        }
        t.duty = number("duty", t.duty);
        t.attack = number("attack", t.attack);
        t.decay = number("decay", t.decay);
        t.sustain = number("sustain", t.sustain);
        t.release = number("release", t.release);
        t.volume = number("volume", t.volume);
        t.lowpass = number("lowpass", t.lowpass);
        // Falls back on the lowpass just read, so the cutoff stands still unless lowpassTo is
        // given.
        t.lowpassTo = number("lowpassTo", t.lowpass);
        if (const std::string* v = n.attr("vibrato")) {
            eng::Vec2 rd;
            if (!eng::parseVec2Value(*v, rd)) fail("vibrato is RATE,SEMITONES");
            t.vibratoRate = rd.x;
            t.vibratoDepth = rd.y;
        }
        if (const std::string* v = n.attr("partials")) {
            std::vector<std::string> list;
            // A given list replaces the inherited partials instead of adding to them.
            t.partials.clear();
            if (!eng::parseListValue(*v, list)) fail("partials is a list [RATIO:GAIN, ...]");
            for (const std::string& item : list) {
                // "2:0.5" is twice the frequency at half gain; "3" has no colon, so the whole item
                // is the ratio and the gain stays 1.
                const std::size_t colon = item.find(':');
                float ratio = 0, gain = 1;
                if (!eng::parseFloatValue(item.substr(0, colon), ratio) || ratio <= 0 ||
                    (colon != std::string::npos && !eng::parseFloatValue(item.substr(colon + 1), gain)))
                    fail("a partial is RATIO or RATIO:GAIN, not '" + item + "'");
                t.partials.emplace_back(ratio, gain);
            }
        }
        if (t.sustain < 0 || t.sustain > 1) fail("sustain is a level between 0 and 1");
        if (t.volume < 0 || t.volume > 1) fail("volume lies between 0 and 1");
        if (t.attack < 0 || t.decay < 0 || t.release < 0) fail("envelope times are not negative");
        // Both ends are excluded, because a square wave at duty 0 or 1 would never change level.
        if (t.duty <= 0 || t.duty >= 1) fail("duty lies between 0 and 1");
        return t;
    }

    // "C5", "C5:2" (beats or steps), "C4+E4+G4:2" (a chord), "-" or "r" (a rest), "x" (a hit for noise).
    bool notes(const std::string& text, float stepSeconds, float start, std::vector<Note>& out, float& end) {
        std::vector<std::string> list;
        if (!eng::parseListValue(text, list)) return fail("notes is a list [C5, E5:2, C4+E4, -]");
        // Notes follow each other without gaps. With steps of 0.25 s, [C5, E5:2, -] starts them at
        // 0, 0.25 and 0.75 s and ends at 1 s; the rest takes up time although it makes no sound.
        float at = start;
        for (const std::string& item : list) {
            const std::size_t colon = item.find(':');
            float steps = 1;
            if (colon != std::string::npos && (!eng::parseFloatValue(item.substr(colon + 1), steps) || steps <= 0))
                return fail("a note's length is a positive number, not '" + item + "'");
            const std::string pitch = item.substr(0, colon);
            Note note;
            note.start = at;
            note.length = steps * stepSeconds;
            if (pitch != "-" && pitch != "r") {
                // "C4+E4" is cut at b = 0 and b = 3, and b = 6 ends the loop. The <= means an
                // empty piece after a trailing '+' is still examined instead of being dropped.
                for (std::size_t b = 0; b <= pitch.size();) {
                    std::size_t plus = pitch.find('+', b);
                    if (plus == std::string::npos) plus = pitch.size();
                    const std::string one = pitch.substr(b, plus - b);
                    float hz = 0;
                    if (one == "x") hz = 1000;  // noise ignores pitch
                    else if (!SoundSynth::noteFrequency(one, hz) && !eng::parseFloatValue(one, hz))
                        return fail("'" + one + "' is no note (C4, F#5, Bb3, a frequency, - for a rest)");
                    if (hz <= 0 || hz > SynthClip::kMaxHz) return fail(pitchOutOfRange(one));
                    note.hz.push_back(hz);
                    b = plus + 1;
                }
            }
            out.push_back(std::move(note));
            at += note.length;
            if (at > SynthClip::kMaxSeconds)
                return fail("the notes run past " + std::to_string(static_cast<int>(SynthClip::kMaxSeconds)) +
                            " s, the longest a sound lasts");
        }
        end = at;
        return true;
    }
};

// The phase counts cycles, not radians, and only its fraction matters. The result lies in -1..1;
// the triangle, for example, starts at -1, crosses 0 at a quarter and peaks at a half.
float oscillator(Wave w, double phase, float duty, std::uint32_t& noise) {
    const double f = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return static_cast<float>(std::sin(kTau * f));
        case Wave::Square: return f < duty ? 1.0f : -1.0f;
        case Wave::Triangle: return static_cast<float>(f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
        case Wave::Saw: return static_cast<float>(2 * f - 1);
        case Wave::Noise:
            // A xorshift step: a state of 0 would stay 0 for good, so the caller starts it from a
            // seed. Dividing by 2^31 and taking off 1 brings the 32-bit value into -1..1.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    }
    return 0;
}

// The level at `time` for a note released at `held`. Zero attack or decay times never reach their
// division, as the comparison before it is then false.
float envelope(const Timbre& t, float time, float held) {
    float level;
    if (time < t.attack) level = time / t.attack;
    else if (time < t.attack + t.decay) level = 1 - (1 - t.sustain) * (time - t.attack) / t.decay;
    else level = t.sustain;
    if (time > held) {  // released: fade from wherever the envelope was
        // The huge `held` makes the inner call skip this branch, so it recurses just once. With
        // attack 0.1, release 0.1 and held 0.05 the level at release is 0.5, and at time 0.1 it
        // has faded to 0.25.
        const float heldLevel = envelope(t, held, 1e9f);
        level = t.release > 0 ? heldLevel * std::max(0.0f, 1 - (time - held) / t.release) : 0;
    }
    return level;
}

// Adds one note (its tail included) into the buffer. `glideTo` sweeps the
// pitch exponentially over the note; with `wrap` the tail past the end
// comes round to the start so the clip loops without a click.
void render(const Timbre& t, const Note& note, float glideTo, std::uint32_t seed, bool wrap, std::vector<float>& out) {
    if (note.hz.empty()) return;
    const int rate = SynthClip::kRate;
    const int first = static_cast<int>(note.start * rate);
    // The release comes after the held length, so a note sounds longer than the time it takes up
    // in its list.
    const int count = static_cast<int>((note.length + t.release) * rate);
    const float held = note.length;
    // Dividing by the sum of absolute gains keeps the mixed partials within -1..1; the fallback of
    // 1 avoids dividing by zero when there is no gain at all.
    const float gainSum = [&] {
        float s = 0;
        for (auto& p : t.partials) s += std::abs(p.second);
        return s > 0 ? s : 1;
    }();
    for (float base : note.hz) {
        // Phases are summed sample by sample because the pitch may move; working them out from the
        // time alone would make the wave jump during a sweep or vibrato.
        std::vector<double> phase(t.partials.size(), 0.0);
        // The pitch is mixed in so that the notes of a chord get different noise. The + 1 keeps
        // the state above 0 for seed 0 and a pitch below 1 Hz.
        std::uint32_t noise = seed * 2654435761u + static_cast<std::uint32_t>(base) + 1;
        float lp = 0;
        for (int i = 0; i < count; ++i) {
            const float time = static_cast<float>(i) / rate;
            const float progress = note.length > 0 ? std::min(1.0f, time / note.length) : 0;
            // Equal times give equal ratios: 200 Hz gliding to 800 passes 400 halfway. Progress
            // stops at 1, so the release tail stays on the final pitch.
            float hz = glideTo > 0 ? base * std::pow(glideTo / base, progress) : base;
            // Twelve semitones double the frequency, so a depth of 1 swings it by about 6 percent
            // each way.
            if (t.vibratoRate > 0) hz *= std::pow(2.0f, t.vibratoDepth / 12 * std::sin(static_cast<float>(kTau) * t.vibratoRate * time));
            float v = 0;
            for (std::size_t k = 0; k < t.partials.size(); ++k) {
                phase[k] += static_cast<double>(hz) * t.partials[k].first / rate;
                v += t.partials[k].second * oscillator(t.wave, phase[k], t.duty, noise);
            }
            v /= gainSum;
            if (t.lowpass > 0) {  // one pole, cutoff swept from lowpass to lowpassTo
                // The floor of 1 Hz keeps the ratio above 0 when the sweep aims at 0.
                const float cutoff = t.lowpass * std::pow(std::max(t.lowpassTo, 1.0f) / t.lowpass, progress);
                // This form keeps the coefficient between 0 and 1 even for a cutoff above the
                // sample rate, so the filter can't run away.
                const float a = 1 - std::exp(static_cast<float>(-kTau) * cutoff / rate);
                lp += a * (v - lp);
                v = lp;
            }
            // Shared among the notes of a chord, so three notes together peak no higher than one
            // alone.
            const float s = v * envelope(t, time, held) * t.volume / static_cast<float>(note.hz.size());
            int at = first + i;
            if (at >= static_cast<int>(out.size())) {
                // Without wrapping, all later samples of this pitch lie past the end as well, so
                // the loop can stop. With it, position 1005 in a buffer of 1000 lands on 5.
                if (!wrap || out.empty()) break;
                at %= static_cast<int>(out.size());
            }
            out[at] += s;
        }
    }
}

}  // namespace

// Reads a capital letter, an optional # or b, and an octave that may be negative. `hz` is written
// only on success, so a caller can go on to try the text as a plain number.
bool SoundSynth::noteFrequency(const std::string& note, float& hz) {
    // Octaves begin at C, so A and B rank above the C of the same number.
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    static constexpr int kOctaveLimit = 1000;  // the pitch check refuses far less
    if (note.size() < 2) return false;
    const char letter = note[0];
    if (letter < 'A' || letter > 'G') return false;
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    // The accidental may leave the octave: Cb4 is one semitone below C4, the same pitch as B3.
    if (note[i] == '#') ++semitone, ++i;
    else if (note[i] == 'b') --semitone, ++i;
    if (i >= note.size()) return false;
    int octave = 0;
    bool negative = false;
    if (note[i] == '-') negative = true, ++i;
    if (i >= note.size()) return false;
    for (; i < note.size(); ++i) {
        if (note[i] < '0' || note[i] > '9') return false;
        octave = octave * 10 + (note[i] - '0');
        if (octave > kOctaveLimit) return false;  // before the digits overflow
    }
    if (negative) octave = -octave;
    // C-1 is number 0 and A4 is (4 + 1) * 12 + 9 = 69, the 440 Hz reference; every 12 numbers
    // double the frequency.
    const int midi = (octave + 1) * 12 + semitone;
    hz = 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
    return true;
}

// The item must have its name as first argument, which is read unchecked. On failure `out` may
// already have been cleared or partly filled.
bool SoundSynth::make(const DataNode& item, SynthClip& out, DataError& err) {
    const std::string& clip = item.args[0];
    SoundReader r{item, clip, err};
    if (!r.known({})) return false;
    out.samples.clear();
    bool loop = false;
    if (const std::string* v = item.attr("loop"); v && !eng::parseBoolValue(*v, loop)) return r.fail("loop is 0 or 1");
    out.loop = loop;
    const Timbre base = r.timbre(Timbre{});
    const float lengthGiven = r.number("length", 0);
    const std::uint32_t seed = static_cast<std::uint32_t>(r.number("seed", 1));
    if (!r.ok) return false;

    // A sequence: voices play note lists against one tempo.
    if (!item.children.empty()) {
        const float tempo = r.number("tempo", 120);
        if (!r.ok) return false;
        if (tempo <= 0) return r.fail("tempo is beats per minute, above 0");
        // Seconds per beat: 0.5 at the default tempo of 120. A voice's step counts in beats, so
        // step=0.5 then lasts 0.25 s.
        const float beat = 60.0f / tempo;
        struct Voice {
            Timbre timbre;
            std::vector<Note> notes;
        };
        std::vector<Voice> voices;
        float end = 0;
        for (const DataNode& child : item.children) {
            SoundReader cr{child, clip, err};
            if (child.keyword != "voice") return cr.fail("a sequence holds 'voice' items, not '" + child.keyword + "'");
            if (!cr.known({"octave"})) return false;
            Voice v{cr.timbre(base), {}};
            const float stepBeats = cr.number("step", 1);
            float voiceEnd = 0;
            const std::string* notes = child.attr("notes");
            if (!notes) return cr.fail("a voice needs notes=[...]");
            // `ok` is tested first, so a malformed step is never used to time the notes.
            if (!cr.ok || !cr.notes(*notes, stepBeats * beat, 0, v.notes, voiceEnd)) return false;
            const float octave = cr.number("octave", 0);
            for (Note& n : v.notes)
                for (float& hz : n.hz) {
                    // The shift comes after notes() has checked the pitches, so the upper limit is
                    // tested again: octave=1 turns 440 Hz into 880.
                    hz *= std::pow(2.0f, octave);
                    if (hz > SynthClip::kMaxHz) return cr.fail(pitchOutOfRange("octave=" + std::to_string(octave)));
                }
            end = std::max(end, voiceEnd);
            voices.push_back(std::move(v));
        }
        // The longest voice sets the length. Release tails are not counted, so a looping sequence
        // repeats on the beat while its tails wrap round to the start.
        const float length = lengthGiven > 0 ? lengthGiven : end;
        if (length > SynthClip::kMaxSeconds) return r.fail(tooLong(length));
        out.samples.assign(static_cast<std::size_t>(length * SynthClip::kRate), 0.0f);
        // Each voice gets its own seed, so noise voices don't play the same samples on top of each
        // other. The glide of 0 means no sweep.
        for (std::size_t k = 0; k < voices.size(); ++k)
            for (const Note& n : voices[k].notes) render(voices[k].timbre, n, 0, seed + static_cast<std::uint32_t>(k), loop, out.samples);
    } else {
        // A plain sound: one frequency (with an optional sweep) or a run of notes.
        std::vector<Note> notes;
        float end = 0;
        float glideTo = 0;
        if (const std::string* list = item.attr("notes")) {
            // Here a step is in seconds, as a plain sound has no tempo.
            const float step = r.number("step", 0.1f);
            if (!r.ok || !r.notes(*list, step, 0, notes, end)) return false;
        } else {
            float hz = r.number("freq", 0);
            // A note name overrides freq when both are given.
            if (const std::string* name = item.attr("note"); name && !noteFrequency(*name, hz))
                return r.fail("note is a note name such as A4 or C#5, not '" + *name + "'");
            if (hz <= 0 && base.wave != Wave::Noise) return r.fail("a sound needs freq=HZ, note=NAME or notes=[...]");
            // Noise may leave out its pitch; the number then merely feeds the noise seed.
            if (hz <= 0) hz = 1000;
            glideTo = r.number("to", 0);
            if (hz > SynthClip::kMaxHz || glideTo < 0 || glideTo > SynthClip::kMaxHz)
                return r.fail(pitchOutOfRange(glideTo > SynthClip::kMaxHz || glideTo < 0 ? "to" : "freq"));
            if (lengthGiven <= 0) return r.fail("length=SECONDS is needed");
            // The given length includes the release: length 0.5 with release 0.08 is held for 0.42
            // s, so the fade is over as the clip ends.
            end = std::max(0.0f, lengthGiven - base.release);
            notes.push_back({{hz}, 0, end});
        }
        // Catches a malformed freq or to, which number() records without stopping.
        if (!r.ok) return false;
        // Without a given length a run of notes gets room for the last one's release.
        const float length = lengthGiven > 0 ? lengthGiven : end + base.release;
        if (length > SynthClip::kMaxSeconds) return r.fail(tooLong(length));
        out.samples.assign(static_cast<std::size_t>(length * SynthClip::kRate), 0.0f);
        for (const Note& n : notes) render(base, n, glideTo, seed, loop, out.samples);
    }
    if (out.samples.empty()) return r.fail("the sound has no length");
    // Peaks of layered voices are rounded off above 0.8 instead of clipping.
    for (float& s : out.samples) {
        const float a = std::abs(s);
        // Levels up to 0.8 pass unchanged and higher ones bend towards 1: a level of 1.0 becomes
        // about 0.95, and 1.2 about 0.99. copysign restores the sign that the absolute value
        // dropped.
        if (a > 0.8f) s = std::copysign(0.8f + 0.2f * std::tanh((a - 0.8f) / 0.2f), s);
    }
    return true;
}

}  // namespace fe
