// Sound through SDL_mixer: voices play, stop and change volume; a clip the
// scene starts while it loads plays once the clips are made (on the worker
// thread, taken when the frame loop asks); a machine without a sound device
// is silent with one line saying so.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/mixer_audio.h"
#include "frontend_test_support.h"

namespace {

std::map<std::string, eng::DataNode> demoSounds() {
    std::vector<eng::DataNode> items;
    eng::DataError err;
    EXPECT_TRUE(eng::loadDocument(fetest::demoData() + "/sounds/demo.sounds", items, err)) << err.str();
    std::map<std::string, eng::DataNode> out;
    for (eng::DataNode& n : items) out.emplace(n.args.at(0), n);
    return out;
}

TEST(MixerAudioTest, VoicesPlayStopAndStartOnceTheClipsAreMade) {
    fetest::useHeadlessSdl();
    fe::MixerAudio audio;
    ASSERT_TRUE(audio.hasDevice());
    // Asked for before the clips exist (a scene's music while it loads).
    const int early = audio.play("demo/loop", 0.5f, true);
    EXPECT_GT(early, 0);
    EXPECT_TRUE(audio.playing(early));
    eng::DataError err;
    ASSERT_TRUE(audio.load(demoSounds(), err)) << err.str();
    EXPECT_TRUE(audio.playing(early));

    const int chime = audio.play("demo/chime", 1.0f, false);
    EXPECT_GT(chime, early);
    EXPECT_TRUE(audio.playing(chime));
    audio.setVolume(chime, 0.2f);
    audio.stop(chime);
    EXPECT_FALSE(audio.playing(chime));
    EXPECT_TRUE(audio.playing(early));
    audio.stop(early);
    EXPECT_FALSE(audio.playing(early));
    EXPECT_EQ(audio.play("no/such", 1, false), -1);

    // More voices than channels: more channels.
    std::vector<int> voices;
    for (int i = 0; i < 24; ++i) voices.push_back(audio.play("demo/loop", 0.1f, true));
    EXPECT_TRUE(std::all_of(voices.begin(), voices.end(), [&](int v) { return v > 0 && audio.playing(v); }));
    for (int v : voices) audio.stop(v);
}

TEST(MixerAudioTest, ClipsMadeOnTheWorkerPlayOnceTaken) {
    fetest::useHeadlessSdl();
    fe::MixerAudio audio;
    ASSERT_TRUE(audio.hasDevice());
    audio.startLoading(demoSounds());
    const int early = audio.play("demo/loop", 0.5f, true);
    EXPECT_TRUE(audio.playing(early));  // waiting for its clip
    eng::DataError err;
    while (!audio.loaded()) ASSERT_TRUE(audio.finishLoading(false, err)) << err.str();
    EXPECT_TRUE(audio.playing(early));
    const int chime = audio.play("demo/chime", 1.0f, false);
    EXPECT_TRUE(audio.playing(chime));

    // Made again while a voice plays: the old clip stops cleanly, the new one plays.
    ASSERT_TRUE(audio.load(demoSounds(), err)) << err.str();
    EXPECT_TRUE(audio.playing(audio.play("demo/loop", 0.5f, true)));
}

TEST(MixerAudioTest, WithoutASoundDeviceTheGameIsSilentAndSaysItOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    {
        fe::MixerAudio audio;
        EXPECT_FALSE(audio.hasDevice());
        eng::DataError err;
        EXPECT_TRUE(audio.load(demoSounds(), err)) << err.str();
        const int loop = audio.play("demo/loop", 1, true);
        const int once = audio.play("demo/chime", 1, false);
        EXPECT_TRUE(audio.playing(loop));  // a silent loop still counts as playing until stopped
        EXPECT_FALSE(audio.playing(once));
        audio.stop(loop);
        EXPECT_FALSE(audio.playing(loop));
    }
    const std::string said = testing::internal::GetCapturedStderr();
    fetest::useHeadlessSdl();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("no sound device"), std::string::npos) << said;
}

TEST(MixerAudioTest, ABrokenSoundDescriptionStopsTheStart) {
    fetest::useHeadlessSdl();
    fe::MixerAudio audio;
    std::vector<eng::DataNode> items;
    eng::DataError err;
    ASSERT_TRUE(eng::parseDocument("sound bad wave=sine length=1", "bad.sounds", items, err));
    std::map<std::string, eng::DataNode> sounds{{"bad", items[0]}};
    EXPECT_FALSE(audio.load(sounds, err));
    EXPECT_EQ(err.str().rfind("bad.sounds:1:", 0), 0u) << err.str();
    // Made on the worker, the mistake shows when the clips are taken.
    audio.startLoading(sounds);
    err = {};
    EXPECT_FALSE(audio.finishLoading(true, err));
    EXPECT_EQ(err.str().rfind("bad.sounds:1:", 0), 0u) << err.str();
}

}  // namespace
