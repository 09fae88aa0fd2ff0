// Sound sources on the silent backend: what was played, what still loops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/data/document.h"
#include "engine/data/scene_builder.h"
#include "engine/runtime.h"
#include "engine/store/memory_store.h"

namespace audiotest {
namespace {

using eng::GameObject;
using Clips = std::vector<std::string>;

// The silent backend, also noting which voices were stopped.
class StopNotingAudio : public eng::SilentAudio {
public:
    // The voice is noted before the call is passed on, so every stop request is counted, whatever
    // the backend then does with it.
    void stop(int voice) override {
        stopped.push_back(voice);
        SilentAudio::stop(voice);
    }
    std::vector<int> stopped;
};

class AudioTest : public ::testing::Test {
protected:
    // config() runs while rt_ is still being initialised, so it may only touch members declared
    // above rt_.
    AudioTest() : rt_(config()) {}
    eng::RuntimeConfig config() {
        eng::RuntimeConfig c;
        c.store = &store_;
        c.audio = &audio_;
        return c;
    }

    // A live source whose fields are set before it comes alive.
    eng::AudioSource* source(const std::string& clip, bool loop, bool playOnAwake = false) {
        GameObject* o = rt_.world.create("speaker");
        o->setActive(false);
        eng::AudioSource* s = o->add<eng::AudioSource>();
        s->clip.path = clip;
        s->loop = loop;
        s->playOnAwake = playOnAwake;
        // With playOnAwake set, this call starts the sound, so clip and loop have to be in place
        // by now. There is no parameter for mute; a test that needs a source muted before it wakes
        // builds the object itself.
        o->setActive(true);
        return s;
    }
    // Every clip started, oldest first, one-shots included. looping() lists only the loops still
    // held by the backend, so a stopped loop leaves that list but stays in this one.
    Clips history() const { return {audio_.history().begin(), audio_.history().end()}; }
    Clips looping() const {
        Clips out;
        for (const auto& l : audio_.loops()) out.push_back(l.clip);
        return out;
    }

    // The order matters: rt_ is given the addresses of store_ and audio_, so both must be built
    // before it and destroyed after it.
    eng::MemoryStore store_;
    StopNotingAudio audio_;
    eng::Runtime rt_;
};

TEST_F(AudioTest, PlayReplacesTheOwnVoiceAndOneShotsPlayOver) {
    eng::AudioSource* s = source("music/run", true);
    EXPECT_TRUE(history().empty()) << "nothing plays unasked";
    EXPECT_FALSE(s->isPlaying());

    s->play();
    EXPECT_TRUE(s->isPlaying());
    s->playOneShot({"fx/coin"});
    s->playOneShot({});  // no clip: nothing
    // The new path is picked up by the next play(), which also gives up the voice of music/run.
    s->clip.path = "music/menu";
    s->play();
    EXPECT_EQ(history(), (Clips{"music/run", "fx/coin", "music/menu"}));
    EXPECT_EQ(looping(), Clips{"music/menu"}) << "the second play stopped the first";
    // Checked before the explicit stop() below, so the single entry comes from the second play().
    EXPECT_EQ(audio_.stopped.size(), 1u) << "and left the one-shot alone";

    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(looping().empty());

    eng::AudioSource* fx = source("fx/jump", false);
    fx->play();
    EXPECT_EQ(history().back(), "fx/jump");
    EXPECT_FALSE(fx->isPlaying()) << "a clip that does not loop is over at once on the silent backend";
}

TEST_F(AudioTest, MutedSourcesPlayNothingAndVolumeReachesTheVoice) {
    eng::AudioSource* fx = source("fx/coin", false);
    fx->mute = true;
    fx->play();
    fx->playOneShot({"fx/jump"});
    EXPECT_TRUE(history().empty());

    eng::AudioSource* music = source("music/run", true);
    music->volume = 0.5f;
    music->play();
    ASSERT_EQ(audio_.loops().size(), 1u);
    EXPECT_FLOAT_EQ(audio_.loops()[0].volume, 0.5f);
    music->volume = 0.2f;
    // The step gives the source a frame in which to pass the changed volume on to its running
    // voice.
    rt_.step();
    EXPECT_FLOAT_EQ(audio_.loops()[0].volume, 0.2f);
    // Unlike muting before play(), which starts no voice at all, this leaves the loop in loops()
    // at volume 0, so index 0 stays valid and unmuting brings back 0.2.
    music->mute = true;  // a playing loop falls silent but keeps its place
    rt_.step();
    EXPECT_FLOAT_EQ(audio_.loops()[0].volume, 0.0f);
    music->mute = false;
    rt_.step();
    EXPECT_FLOAT_EQ(audio_.loops()[0].volume, 0.2f);
}

TEST_F(AudioTest, LoopsStopWhenTheSourceIsDisabledHiddenOrDeleted) {
    eng::AudioSource* a = source("loop/a", true);
    eng::AudioSource* b = source("loop/b", true);
    eng::AudioSource* c = source("loop/c", true);
    a->play();
    b->play();
    c->play();
    ASSERT_EQ(looping(), (Clips{"loop/a", "loop/b", "loop/c"}));

    a->setEnabled(false);
    EXPECT_EQ(looping(), (Clips{"loop/b", "loop/c"}));
    a->setEnabled(true);
    EXPECT_EQ(looping(), (Clips{"loop/b", "loop/c"})) << "enabling again does not restart it";
    // Started once more so that the next disable has a running loop to end; the play() after it
    // must then be refused.
    a->play();
    a->setEnabled(false);
    a->play();
    EXPECT_EQ(looping(), (Clips{"loop/b", "loop/c"})) << "a disabled source plays nothing";

    b->object().setActive(false);
    EXPECT_EQ(looping(), Clips{"loop/c"});
    // Disabling and hiding are checked at once, but deletion only after a step.
    rt_.world.destroy(&c->object());
    rt_.step();
    EXPECT_TRUE(looping().empty());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenTheSourceComesAlive) {
    // No play() and no step follow: the loop must already be running when source() returns.
    source("music/menu", true, true);
    EXPECT_EQ(looping(), Clips{"music/menu"});

    GameObject* o = rt_.world.create("quiet");
    o->setActive(false);
    eng::AudioSource* muted = o->add<eng::AudioSource>();
    muted->clip.path = "music/run";
    muted->playOnAwake = true;
    muted->mute = true;
    o->setActive(true);
    // The whole history is compared, so a sound from the muted source would show up as a second
    // entry.
    EXPECT_EQ(history(), Clips{"music/menu"}) << "a muted source does not start on awake";
}

TEST_F(AudioTest, ACopyOfAPlayingSourceHasItsOwnVoice) {
    eng::AudioSource* original = source("loop/engine", true);
    original->play();
    GameObject* copy = rt_.world.instantiate(original->object());
    eng::AudioSource* twin = copy->get<eng::AudioSource>();
    EXPECT_FALSE(twin->isPlaying());
    // The copy has not played yet, so this would silence the original if the voice had been copied
    // along with the fields.
    twin->stop();
    EXPECT_TRUE(original->isPlaying()) << "stopping the copy left the original's voice alone";
    twin->play();
    original->stop();
    EXPECT_TRUE(twin->isPlaying());
}

TEST(SilentAudioTest, KeepsTheLast64Clips) {
    eng::SilentAudio audio;
    // 70 clips go in and 64 are kept, so the first six, fx/0 to fx/5, drop off the front and fx/6
    // becomes the oldest.
    for (int i = 0; i < 70; ++i) audio.play("fx/" + std::to_string(i), 1, false);
    ASSERT_EQ(audio.history().size(), 64u);
    EXPECT_EQ(audio.history().front(), "fx/6");
    EXPECT_EQ(audio.history().back(), "fx/69");
}

TEST_F(AudioTest, DataChecks) {
    // Returns an empty string when the text both parses and builds, otherwise the error of the
    // first stage that failed, since a failed parse skips the build.
    const auto build = [this](const std::string& text) {
        std::vector<eng::DataNode> items;
        std::vector<GameObject*> roots;
        eng::DataError err;
        if (!eng::parseDocument(text, "sfx.scene", items, err) || !eng::buildTemplates(rt_, items, roots, err))
            return err.str();
        return std::string();
    };
    // A source without a clip is accepted as long as playOnAwake is not set.
    EXPECT_EQ(build("object o\n  AudioSource volume=0.4 mute=1 loop=1\n"), "");
    const std::string noClip = build("object o\n  AudioSource playOnAwake=1 loop=1\n");
    // The 2 is the line of the AudioSource within the text, counted from 1.
    EXPECT_NE(noClip.find("sfx.scene:2: AudioSource: playOnAwake needs a clip"), std::string::npos) << noClip;
    EXPECT_NE(build("object o\n  AudioSource volume=1.5\n").find("volume must lie between 0 and 1"), std::string::npos);
}

}  // namespace
}  // namespace audiotest
