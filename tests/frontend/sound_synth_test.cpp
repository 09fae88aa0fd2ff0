// The game's sounds are made from their descriptions: a note sounds at its
// pitch, the coin chimes rise through the run, lengths and loops are as
// described, and a mistake names its file and line.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/data/document.h"
#include "frontend/sound_synth.h"
#include "frontend_test_support.h"

namespace {

using fe::SoundSynth;
using fe::SynthClip;

// EXPECT rather than ASSERT, because a gtest ASSERT cannot return out of a function that has a
// value. A text that does not parse is recorded as a failure and the items read so far are
// returned, so callers that take [0] need a text with at least one item. The name "test.sounds" is
// the one MistakesNameTheFileAndLine looks for in err.file.
std::vector<eng::DataNode> parse(const std::string& text) {
    std::vector<eng::DataNode> items;
    eng::DataError err;
    EXPECT_TRUE(eng::parseDocument(text, "test.sounds", items, err)) << err.str();
    return items;
}

// The game's sound catalogue: every *.sounds file of data/sounds.
std::map<std::string, eng::DataNode> gameSounds() {
    std::map<std::string, eng::DataNode> out;
    for (const auto& f : std::filesystem::directory_iterator(fetest::gameData() + "/sounds")) {
        if (f.path().extension() != ".sounds") continue;
        std::vector<eng::DataNode> items;
        eng::DataError err;
        EXPECT_TRUE(eng::loadDocument(f.path().string(), items, err)) << err.str();
        // Sounds are keyed by their first argument. emplace leaves the entry already there when a
        // path comes twice, and at(0) throws on an item with no argument.
        for (eng::DataNode& n : items) out.emplace(n.args.at(0), n);
    }
    return out;
}

// Pitch from upward zero crossings over a stretch of the clip.
double pitchOf(const SynthClip& clip, double from, double to) {
    // The stretch is given in seconds and turned into sample indices. Its end is held to the
    // clip's length, so a stretch reaching past the end is shortened rather than read out of
    // bounds.
    const auto a = static_cast<std::size_t>(from * SynthClip::kRate);
    const auto b = std::min(clip.samples.size(), static_cast<std::size_t>(to * SynthClip::kRate));
    int crossings = 0;
    std::size_t first = 0, last = 0;
    // Starts one past a because each step also looks at the sample before it.
    for (std::size_t i = a + 1; i < b; ++i)
        if (clip.samples[i - 1] < 0 && clip.samples[i] >= 0) {
            if (crossings == 0) first = i;
            last = i;
            ++crossings;
        }
    // N crossings enclose N - 1 whole periods, so the span runs from the first crossing to the
    // last and the part periods at both ends do not count. 101 crossings spread over 10000 samples
    // give 100 * kRate / 10000 Hz. Fewer than two crossings enclose no period: the answer is 0,
    // which also avoids dividing by zero.
    return crossings > 1 ? (crossings - 1) * static_cast<double>(SynthClip::kRate) / static_cast<double>(last - first) : 0;
}

TEST(SoundSynthTest, ANoteSoundsAtItsPitchForItsLength) {
    // The release lies inside a plain note's length but follows a sequence: the square note with
    // length=0.4 release=0.1 lasts 0.4 s, while G5 held for 3 steps of 0.1 s with a release of
    // 0.05 s lasts 0.35 s.
    struct Case {
        const char* text;
        double hz;
        double seconds;
    } cases[] = {
        {"sound t wave=sine note=A4 length=0.5", 440, 0.5},
        {"sound t wave=sine freq=1000 length=0.25 partials=[1:1, 2:0.3]", 1000, 0.25},
        {"sound t wave=triangle note=C5 length=0.3", 523.25, 0.3},
        {"sound t wave=square note=E3 length=0.4 release=0.1", 164.81, 0.4},
        {"sound t wave=saw notes=[G5:3] step=0.1 release=0.05", 783.99, 0.35},
    };
    for (const Case& c : cases) {
        SynthClip clip;
        eng::DataError err;
        ASSERT_TRUE(SoundSynth::make(parse(c.text)[0], clip, err)) << err.str();
        EXPECT_NEAR(clip.seconds(), c.seconds, 0.002) << c.text;
        // The pitch is taken from 0.02 s to 60% of the length, clear of the onset and of the
        // release. For the 0.25 s case that is 0.02 to 0.15 s, about 130 periods at 1000 Hz.
        EXPECT_NEAR(pitchOf(clip, 0.02, c.seconds * 0.6), c.hz, c.hz * 0.01) << c.text;
        EXPECT_FALSE(clip.loop);
        float peak = 0;
        for (float s : clip.samples) peak = std::max(peak, std::abs(s));
        // The lower bound catches a clip that is nearly silent, the upper one samples beyond full
        // scale.
        EXPECT_GT(peak, 0.3f) << c.text;
        EXPECT_LE(peak, 1.0f) << c.text;
    }
}

TEST(SoundSynthTest, NoteNames) {
    float hz = 0;
    ASSERT_TRUE(SoundSynth::noteFrequency("A4", hz));
    EXPECT_FLOAT_EQ(hz, 440.0f);
    // Equal temperament counted from A4: C#5 is 4 semitones up, 440 * 2^(4/12) = 554.37, and Bb3
    // is 11 down, 440 * 2^(-11/12) = 233.08.
    ASSERT_TRUE(SoundSynth::noteFrequency("C#5", hz));
    EXPECT_NEAR(hz, 554.37f, 0.01f);
    ASSERT_TRUE(SoundSynth::noteFrequency("Bb3", hz));
    EXPECT_NEAR(hz, 233.08f, 0.01f);
    // The whole text has to be a name: H is no note letter, "C" lacks its octave, and "C4x" has a
    // character left over.
    EXPECT_FALSE(SoundSynth::noteFrequency("H4", hz));
    EXPECT_FALSE(SoundSynth::noteFrequency("C", hz));
    EXPECT_FALSE(SoundSynth::noteFrequency("C4x", hz));
    // Found by the fuzzer: an octave of more digits than an int holds.
    // (An octave past hearing is a name; the pitch check refuses it.)
    EXPECT_TRUE(SoundSynth::noteFrequency("E60", hz));
    EXPECT_FALSE(SoundSynth::noteFrequency("C4000000000", hz));
    EXPECT_FALSE(SoundSynth::noteFrequency("C-99999999999", hz));
}

TEST(SoundSynthTest, CoinChimesRiseThroughTheRunAtTheNotesTheyName) {
    const auto sounds = gameSounds();
    double previous = 0;
    for (int i = 1; i <= 7; ++i) {
        const std::string path = "coso/co" + std::to_string(i);
        // ASSERT, because sounds.at below throws for a path that is missing.
        ASSERT_TRUE(sounds.count(path)) << path;
        const eng::DataNode& n = sounds.at(path);
        SynthClip clip;
        eng::DataError err;
        ASSERT_TRUE(SoundSynth::make(n, clip, err)) << err.str();
        float named = 0;
        // The expected pitch comes from the sound's own note attribute, so retuning a chime in the
        // data needs no change here as long as the run still rises.
        ASSERT_TRUE(n.attr("note") && SoundSynth::noteFrequency(*n.attr("note"), named)) << path;
        const double heard = pitchOf(clip, 0.01, 0.12);
        EXPECT_NEAR(heard, named, named * 0.01) << path;
        // A semitone is a factor of about 1.059, so 1.05 asks for a step of nearly a semitone or
        // more while leaving room for the error in measuring. previous starts at 0, so the first
        // chime only has to have a pitch.
        EXPECT_GT(heard, previous * 1.05) << path << " does not rise above the one before";
        EXPECT_LT(clip.seconds(), 0.5f) << path;
        previous = heard;
    }
}

TEST(SoundSynthTest, EverySoundOfTheGameIsMadeAndOnlyMusicLoops) {
    const auto sounds = gameSounds();
    for (const char* path : {"coso/surfcoin", "fx/crash", "fx/swipe", "fx/jump", "horn/1", "horn/4", "fx/rocket",
                             "ui/tick", "ui/countdown", "ui/success", "ui/fail", "music/menu"})
        EXPECT_TRUE(sounds.count(path)) << path;
    for (const auto& [path, node] : sounds) {
        SynthClip clip;
        eng::DataError err;
        ASSERT_TRUE(SoundSynth::make(node, clip, err)) << err.str();
        // rfind with position 0 can match only at the start, so this asks whether the path begins
        // with "music/". The equality works both ways: music that does not loop fails as well as
        // an effect that does.
        EXPECT_EQ(clip.loop, path.rfind("music/", 0) == 0) << path;
        EXPECT_GT(clip.seconds(), 0.02f) << path;
        EXPECT_LT(clip.seconds(), 20.0f) << path;
    }
}

TEST(SoundSynthTest, ASequenceLastsItsBeatsAndItsLoopHasNoGapAtTheSeam) {
    // The first voice has 1 + 1 + 1 + 2 = 5 beats and the second 6, so the longer voice sets the
    // length. The 0.2 s release does not add to a loop: the clip lasts 3.0 s, not 3.2 s.
    const auto items = parse(
        "sound m loop=1 tempo=120\n"
        "  voice wave=sine notes=[C5, E5, G5, C6:2] release=0.2\n"
        "  voice wave=triangle notes=[C3:6] release=0.2 volume=0.05\n");
    SynthClip clip;
    eng::DataError err;
    ASSERT_TRUE(SoundSynth::make(items[0], clip, err)) << err.str();
    EXPECT_TRUE(clip.loop);
    EXPECT_NEAR(clip.seconds(), 6 * 0.5, 0.001);  // six beats at 120 a minute
    // The last notes' release comes round to the start: the first milliseconds are not silent.
    float start = 0;
    for (int i = 0; i < 200; ++i) start = std::max(start, std::abs(clip.samples[static_cast<std::size_t>(i)]));
    EXPECT_GT(start, 0.01f);
    // Halfway through the second note (E5) the pitch is E5.
    EXPECT_NEAR(pitchOf(clip, 0.55, 0.9), 659.26, 659.26 * 0.05);
}

TEST(SoundSynthTest, MistakesNameTheFileAndLine) {
    // Each text must be a well-formed document, since parse expects success; the mistake is left
    // for make to find. The limits apply to the result and not just to the numbers written:
    // 10000000 beats at 120 a minute would be 5000000 s, and C8 alone, about 4186 Hz, is within
    // the pitch limit until the voice's octave is applied.
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"sound a wave=organ note=A4 length=1", "wave is sine"},
        {"sound a wave=sine note=H4 length=1", "note is a note name"},
        {"sound a wave=sine length=1", "freq=HZ"},
        {"sound a wave=sine note=A4", "length=SECONDS"},
        {"sound a wave=sine note=A4 length=1 sustain=2", "sustain"},
        {"sound a wave=sine note=A4 length=1 volumes=1", "unknown attribute 'volumes'"},
        {"sound a notes=[C4, Q9]", "'Q9' is no note"},
        {"sound a tempo=100\n  track notes=[C4]", "'voice' items"},
        // Sizes that would take gigabytes, and numbers that are not numbers.
        {"sound a wave=sine note=A4 length=1e9", "length"},
        {"sound a wave=sine note=A4 length=10000", "at most 120 s"},
        {"sound a tempo=120\n  voice notes=[C4:10000000]", "run past 120 s"},
        {"sound a wave=sine note=A4 length=nan", "length"},
        {"sound a wave=sine freq=inf length=1", "freq"},
        // Found by the fuzzer: an octave of 60 is a pitch of 2e19 Hz.
        {"sound a notes=[B5:1, E60:4] step=0.05", "a pitch lies above 0 and at most 20000 Hz"},
        {"sound a wave=sine freq=30000 length=1", "a pitch lies"},
        {"sound a wave=sine freq=440 to=90000 length=1", "a pitch lies"},
        {"sound a tempo=120\n  voice octave=12 notes=[C8]", "a pitch lies"},
    };
    for (const Case& c : cases) {
        SynthClip clip;
        eng::DataError err;
        EXPECT_FALSE(SoundSynth::make(parse(c.text)[0], clip, err)) << c.text;
        EXPECT_EQ(err.file, "test.sounds");
        // Some cases have two lines, so only a real line number is asked for, not a particular
        // one.
        EXPECT_GE(err.line, 1);
        // message is only a part of the expected text, so the rest of the wording may change.
        EXPECT_NE(err.message.find(c.message), std::string::npos) << c.text << ": " << err.message;
    }
}

}  // namespace
