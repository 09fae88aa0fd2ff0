// The music and sound switches of the run's pause panel (OptionHeader):
// they show the saved switches when the panel first opens, write "Music"
// and "Fx" when pressed, and the run's sound sources follow the sound
// switch at once, each keeping its own volume.
#include "engine/audio/audio_source.h"
#include "tests/support/session_fixture.h"

namespace {

class PauseSwitches : public lrtest::SessionFixture {
protected:
    void openPause() {
        store.setInt("kvbirth", 1);
        startSession(1, 7);
        step(120);
        eng::GameObject* ps = rt().world.find("hud/onfree/ps");
        ASSERT_NE(ps, nullptr);
        ps->get<eng::Button>()->press();
        step(30);
        ASSERT_TRUE(shown(rt().world.find("hud/pause")));
    }
    eng::GameObject* part(const char* path) { return rt().world.find(std::string("hud/pause/items/bg/opts/") + path); }
    static std::string sprite(const eng::GameObject* o) { return o->get<eng::Image>()->sprite.path; }
    void press(const char* path) {
        part(path)->get<eng::Button>()->press();
        step();
    }
};

TEST_F(PauseSwitches, TheyShowTheSavedSwitchesAndWriteThemWhenPressed) {
    store.setInt("Music", 1);
    openPause();
    EXPECT_EQ(sprite(part("on/mfx/head")), "textures/pause/check1");
    EXPECT_EQ(text(part("on/mfx/head/state")), "Off");
    EXPECT_EQ(text(part("on/sfx/head/state")), "On");
    press("on/mfx");
    EXPECT_EQ(store.getInt("Music"), 0);
    EXPECT_EQ(sprite(part("on/mfx/head")), "textures/pause/check2");
    EXPECT_EQ(text(part("on/mfx/head/state")), "On");
    press("on/mfx");
    EXPECT_EQ(store.getInt("Music"), 1);
}

TEST_F(PauseSwitches, TheRunsSoundsFollowTheSoundSwitchAtOnce) {
    openPause();
    auto* swipe = rt().world.find("rider/swso")->get<eng::AudioSource>();
    const float volume = swipe->volume;
    press("on/sfx");
    EXPECT_EQ(store.getInt("Fx"), 1);
    EXPECT_TRUE(swipe->mute);
    EXPECT_EQ(text(part("on/sfx/head/state")), "Off");
    press("on/sfx");
    EXPECT_EQ(store.getInt("Fx"), 0);
    EXPECT_FALSE(swipe->mute);
    EXPECT_EQ(swipe->volume, volume) << "its own volume is kept";
}

}  // namespace
