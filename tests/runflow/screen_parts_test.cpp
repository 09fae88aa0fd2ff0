// The run's smaller screen parts: the "Tap To Play" caption, the sound
// switches and the music object, the coin-fly effect, the results' checks
// reached by name, and the pictures picked by number.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/runflow/final_cnvs_manager.h"
#include "game/runflow/gold_anim.h"
#include "game/runflow/mission_catalogue.h"
#include "game/runflow/sfx_controller.h"
#include "game/runflow/tap_for_play.h"
#include "tests/runflow/runflow_fixture.h"

namespace runflowtest {
namespace {

// Runs small components inside a started run and checks what they leave in the store, the scene's
// objects and the audio history. Most tests write the store, start the run, then set a component
// off by adding it, by switching its object off and on, or by sending it a message by name, and
// read the result straight away. The two helpers put fresh objects into the running world, and the
// tests call them only after startRun.
class ScreenParts : public RunFlowFixture {
protected:
    // The Text is left as created, so a caption read from it later was written by the component
    // under test.
    eng::GameObject* withText(const std::string& name, eng::GameObject* parent = nullptr) {
        eng::GameObject* o = rt().world.create(name, parent);
        o->add<eng::Text>();
        return o;
    }
    // The volume of 0.9 matches none of the values the sound switches set, so a source that a
    // switch missed shows up in the checks.
    eng::AudioSource* source(const std::string& name) {
        eng::GameObject* o = rt().world.create(name);
        auto* s = o->add<eng::AudioSource>();
        s->volume = 0.9f;
        return s;
    }
};

struct CaptionCase {
    int lan;
    const char* caption;
};

// Makes gtest name a failing case by its language number instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& os, const CaptionCase& c) { return os << "lan " << c.lan; }

// ScreenParts already brings the gtest Test base, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class TapCaption : public ScreenParts, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(TapCaption, IsWrittenInThePlayersLanguageWheneverItShows) {
    startRun();
    eng::GameObject* caption = withText("tap");
    eng::GameObject* play = withText("play", caption);
    store.setInt("lan", GetParam().lan);
    // Adding the component must write the caption at once, on its own object and on the child, so
    // "lan" is stored and both Texts exist before this line.
    caption->add<game::TapForPlay>();
    EXPECT_EQ(text(caption), GetParam().caption);
    EXPECT_EQ(text(play), GetParam().caption);

    // The stored language changes while the caption is up, and switching the object off and on
    // must make the same component read it again.
    store.setInt("lan", 1);
    caption->setActive(false);
    caption->setActive(true);
    EXPECT_EQ(text(play), "Oynamak Için Dokun");
}

// Language 9 expects the same English caption as 0. Language 1 has no row because the test body
// switches to it in every case.
INSTANTIATE_TEST_SUITE_P(Languages, TapCaption,
                         ::testing::Values(CaptionCase{0, "Tap To Play"}, CaptionCase{2, "Tippen, Um Zu Spielen"},
                                           CaptionCase{5, "нажмите, чтобы играть"}, CaptionCase{8, "탭하여 시작"},
                                           CaptionCase{9, "Tap To Play"}));

TEST_F(ScreenParts, SoundEffectsOffMutesTheRunScenesSources) {
    // "Fx" is 1 for off and 0 for on. No switch message is sent in this test, so the value has to
    // be stored before the run starts.
    store.setInt("Fx", 1);
    startRun(true);
    // Every source of the scene, the course's horn and the score's bonus
    // sting too, whoever made it.
    int sources = 0;
    rt().world.forEachObject([&](eng::GameObject& o) {
        if (const auto* s = o.get<eng::AudioSource>()) {
            ++sources;
            EXPECT_TRUE(s->volume == 0 || s->mute) << o.path() << " still sounds";
        }
    });
    // Without this floor the loop would also pass in a scene where it found no source to check.
    EXPECT_GE(sources, 10);
}

TEST_F(ScreenParts, SoundEffectsOnLeaveThemAlone) {
    startRun();
    EXPECT_EQ(at("swso")->get<eng::AudioSource>()->volume, 0.8f);
}

TEST_F(ScreenParts, TheSoundSwitchesSetTheFiveSourcesAndTheOneMusicObject) {
    startRun();
    eng::GameObject* holder = rt().world.create("sounds");
    auto* switches = holder->add<game::SfxController>();
    std::vector<eng::AudioSource*> sources;
    // The table of volumes below and its loop count on five sources, so a change of kSources must
    // be carried over to both.
    for (int i = 0; i < game::SfxController::kSources; ++i) {
        sources.push_back(source("s" + std::to_string(i)));
        switches->sfxs.emplace_back(&sources.back()->object());
    }
    eng::GameObject* tune = rt().world.createPrototype("music");
    auto* tuneSource = tune->add<eng::AudioSource>();
    tuneSource->clip = {"music/menu"};
    tuneSource->loop = true;
    // The switch gets a name and a reference to the template; the object that plays is a separate
    // one, read from gmfx further down.
    switches->mfx = {"music", eng::ObjRef(tune)};

    store.setInt("Fx", 0);
    eng::send(holder, eng::Name("SetSfx"));
    // Switching on writes a fixed volume for each position in sfxs and does not bring back the 0.9
    // the sources began with, so the order of the list matters.
    const float on[] = {0.4f, 0.4f, 0.2f, 0.01f, 0.3f};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(sources[i]->volume, on[i]) << i;
    store.setInt("Fx", 1);
    eng::send(holder, eng::Name("SetSfx"));
    for (auto* s : sources) EXPECT_EQ(s->volume, 0);
    store.setInt("Fx", 7);  // not a switch position: nothing changes
    // The step before left this source at 0, so it is given 0.5 to tell "unchanged" from "muted".
    sources[0]->volume = 0.5f;
    eng::send(holder, eng::Name("SetSfx"));
    EXPECT_EQ(sources[0]->volume, 0.5f);

    eng::send(holder, eng::Name("SetMfx"));  // no music object yet: nothing
    eng::send(holder, eng::Name("SetGameMusic"));
    // Sent a second time so that the count of roots named "music" proves no second copy is made.
    eng::send(holder, eng::Name("SetGameMusic"));
    EXPECT_EQ(values().musicState, 1);
    int copies = 0;
    for (eng::GameObject* root : rt().world.roots())
        if (root->name() == "music") ++copies;
    EXPECT_EQ(copies, 1) << "one music object a launch";
    eng::GameObject* music = switches->gmfx.get();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->survivesSceneLoad());
    // "Music" runs the same way round as "Fx": 0 plays and 1 is silent.
    store.setInt("Music", 0);
    eng::send(holder, eng::Name("SetMfx"));
    EXPECT_TRUE(music->get<eng::AudioSource>()->isPlaying());
    store.setInt("Music", 1);
    eng::send(holder, eng::Name("SetMfx"));
    EXPECT_FALSE(music->get<eng::AudioSource>()->isPlaying());
}

// Hears what the coin-fly effect tells its grandparent.
class CoinsSpy : public eng::ComponentOf<CoinsSpy> {
public:
    static constexpr const char* kClassName = "CoinsSpy";
    // Registers the method under its name; without this a message sent by name would not reach it
    // and heard would stay 0.
    static void describe(eng::ClassBuilder<CoinsSpy>& b) { b.message<&CoinsSpy::GoneGolds>("GoneGolds"); }
    int heard = 0;
    void GoneGolds() { ++heard; }
};

TEST_F(ScreenParts, TheCoinFlyReportsItsArrivalAndPutsItselfAway) {
    startRun();
    // The chain is page, gift, row, coins. The spy sits on gift, two levels above the effect, and
    // page is where the effect must end up.
    eng::GameObject* page = rt().world.create("page");
    eng::GameObject* gift = rt().world.create("gift", page);
    eng::GameObject* row = rt().world.create("row", gift);
    eng::GameObject* coins = rt().world.create("coins", row);
    auto* spy = gift->add<CoinsSpy>();
    auto* fly = coins->add<game::GoldAnim>();
    fly->hfx = eng::ObjRef(&source("chime")->object());
    fly->clp = {"coso/co3"};
    // The effect receives GoneGold and passes on GoneGolds, which differs by one letter, to its
    // grandparent.
    eng::send(coins, eng::Name("GoneGold"));
    EXPECT_EQ(spy->heard, 1);
    EXPECT_EQ(audio.history().back(), "coso/co3");
    eng::send(coins, eng::Name("CloseCoins"));
    EXPECT_EQ(coins->parent(), page);
    // Checks the object's own switch, since activeInHierarchy would also be false under an
    // inactive parent.
    EXPECT_FALSE(coins->activeSelf());
}

TEST_F(ScreenParts, TheResultsChecksByName) {
    store.setInt("record", 500);
    startRun();
    results()->setActive(true);
    eng::send(results(), eng::Name("SetStatics"), std::vector<int>{300, 2, 0});
    auto& screen = *results()->get<game::FinalCnvsManager>();
    // Read after SetStatics, so that the next check measures only what CheckMp adds.
    const int carried = store.getInt("crryttlscr");

    // The score a second time toward the level: short of level 1's 2,000.
    eng::send(results(), eng::Name("CheckMp"));
    EXPECT_EQ(store.getInt("crryttlscr"), carried + 300);
    EXPECT_EQ(screen.sayid, game::FinalCnvsManager::kCountingCoins);
    EXPECT_EQ(stateOf(onResults("endscene/score/mp")), "rest");
    // 1900 and the run's 300 make 2200, which passes level 1's 2000, so the level picture must
    // change this time.
    store.setInt("crryttlscr", 1900);
    eng::send(results(), eng::Name("CheckMp"));
    EXPECT_EQ(stateOf(onResults("endscene/score/mp")), "chng");

    // The new record is 800, so the check takes the score from the run's values and not the 300
    // given to SetStatics. It beats the stored 500, and the high score panel replaces the other
    // two.
    values().point = 800;
    eng::send(results(), eng::Name("CheckHighScore"));
    EXPECT_EQ(store.getInt("record"), 800);
    EXPECT_TRUE(shown(onResults("highscore")));
    EXPECT_FALSE(shown(onResults("endscene")));
    EXPECT_FALSE(shown(onResults("head")));
}

}  // namespace
}  // namespace runflowtest

namespace runflowtest {
namespace {

// The pictures the run's panels pick by number exist for every number they
// can be given: a goal kind's icon on the mission display, the chosen
// scooter on the continue offer.
TEST_F(ScreenParts, EveryGoalIconAndScooterPictureExists) {
    startRun();
    for (int kind = 0; kind <= 9; ++kind)
        EXPECT_TRUE(rt().resources.hasSprite(game::missionIconPath(kind))) << game::missionIconPath(kind);
    for (int scooter = 0; scooter <= 3; ++scooter)
        EXPECT_TRUE(rt().resources.hasSprite("textures/continue/char" + std::to_string(scooter))) << scooter;
    // Stored once the run is under way, so the picture must be chosen when the offer comes up and
    // not at the start.
    store.setInt("scoud", 2);
    crash(0, 0);
    waitForOffer();
    const eng::Image* picture = ui("continue/items/bgon/char")->get<eng::Image>();
    EXPECT_EQ(picture->sprite.path, "textures/continue/char2");
    EXPECT_TRUE(picture->enabled());
}

}  // namespace
}  // namespace runflowtest
