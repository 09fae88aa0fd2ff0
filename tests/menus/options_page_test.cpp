// The home options page: the language picker, the music and sound switches,
// the reduce-motion switch, the page's own buttons and the links to the
// privacy policy and contact page.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "game/core/language.h"
#include "game/core/text_catalogue.h"
#include "game/menus/music_manager.h"
#include "game/menus/option_header.h"
#include "game/menus/options_controller.h"
#include "game/services/social_reports.h"
#include "platform/network_social_service.h"
#include "platform/web_browser.h"
#include "tests/menus/home_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using game::UpMenuManager;
using menustest::HomeFixture;

constexpr int kClipFrames = 30;  // the page's clips are 0.3 s at most

// The helpers work the page as a player does, by tapping objects named by their path under the
// home canvas, and then step long enough for the clip to end before the next tap.
class OptionsPage : public HomeFixture {
protected:
    void SetUp() override { openMainMenu(); }

    void openOptions() {
        tap("mainmenu/downer/ops");
        step(kClipFrames);
        // A failed ASSERT in a helper leaves only the helper, not the calling test, so errors
        // after this one may just be its consequences.
        ASSERT_EQ(values().pageState, UpMenuManager::kOptionsPage);
    }
    void closeOptions() {
        tap("options/card/owex");
        step(kClipFrames);
    }
    void openList() {
        tap("options/card/opps/bgon/lan");
        step(kClipFrames);
        ASSERT_TRUE(shown(ui("options/card/language")));
    }
    // The list items are objects named by their language id, so the path is built from the number.
    eng::GameObject* item(int id) { return ui("options/card/language/lbg/" + std::to_string(id)); }
    // Looks at every language in the loaded texts, so added ones are covered too. It returns all
    // ticked ids in ascending order: comparing with a one-element vector fails both when no item
    // is ticked and when an old tick was left on.
    std::vector<int> checkedItems() {
        std::vector<int> ids;
        for (int id = 0; id < game::gameTexts(rt()).languageCount(); ++id)
            if (sprite(item(id)->child("icn")) == "textures/pause/check2") ids.push_back(id);
        return ids;
    }

    eng::GameObject* music() { return rt().world.findRoot("gamemusic"); }
    // Counts the looping voices in the audio output that play the menu tune. This is checked
    // beside isPlaying(), since the component's flag alone would not show a second voice or one
    // left running.
    int musicVoices() {
        const auto& loops = audio.loops();
        return static_cast<int>(std::count_if(loops.begin(), loops.end(),
                                              [](const auto& v) { return v.clip == "music/menu"; }));
    }
    // Counts over the whole sound history, which already holds earlier ticks, so a test has to
    // compare the counts before and after an action.
    int ticksPlayed() {
        const auto& h = audio.history();
        return static_cast<int>(std::count(h.begin(), h.end(), std::string("ui/tick")));
    }
    // Null for a null object, so a missing object and a missing source look alike to the caller.
    eng::AudioSource* source(eng::GameObject* o) { return o ? o->get<eng::AudioSource>() : nullptr; }
};

// ---- filling the page ---------------------------------------------------------

struct FillCase {
    int lan;
    const char* title;
    const char* music;
    const char* language;
    const char* name;  // the current language as the page names it
    const char* home;
};
const FillCase kFills[] = {
    {0, "Options", "Music", "Language", "English", "Home"},
    {1, "Ayarlar", "Müzik", "Dil", "Türkçe", "Ana Menü"},
    {6, "选项", "音乐", "语言", "中文", "主页"},
    {7, "オプション", "音楽", "言語", "日本語", "ホーム"},
    // Ids the picker never writes read as English.
    {9, "Options", "Music", "Language", "English", "Home"},
    {-3, "Options", "Music", "Language", "English", "Home"},
};

TEST_F(OptionsPage, OpensInTheStoredLanguage) {
    for (const FillCase& c : kFills) {
        SCOPED_TRACE(c.lan);
        // Only the stored value changes between the rounds; the scene is not loaded again. The
        // page must therefore read the language each time it opens.
        store.setInt("lan", c.lan);
        openOptions();
        EXPECT_EQ(text(ui("options/card/opps/bgon/capbg/cap")), c.title);
        EXPECT_EQ(text(ui("options/card/opps/bgon/msc/txt")), c.music);
        EXPECT_EQ(text(ui("options/card/opps/bgon/lan/txt")), c.language);
        EXPECT_EQ(text(ui("options/card/opps/bgon/lan/in")), c.name);
        EXPECT_EQ(text(ui("options/card/opps/btns/oack/txt")), c.home);
        EXPECT_TRUE(shown(ui("options/card/opps")));
        EXPECT_FALSE(shown(ui("options/card/language")));
        closeOptions();
        EXPECT_EQ(store.getInt("lan"), c.lan) << "only a choice in the list writes the language";
    }
}

TEST_F(OptionsPage, AStoredLanguageOutsideTheNineIsMarkedAndStoredAsEnglishInTheList) {
    // 12 is an id that no list item has, as if left in the profile by something other than the
    // picker.
    store.setInt("lan", 12);
    openOptions();
    openList();
    EXPECT_EQ(checkedItems(), std::vector<int>{0});
    EXPECT_EQ(text(ui("options/card/language/lbg/capbg/cap")), "Languages");
    // Opening the list is what replaces the odd id by 0. Opening and closing the page alone leaves
    // such an id in the store, as the test above checks with 9 and -3.
    EXPECT_EQ(store.getInt("lan"), 0);
    closeOptions();
    EXPECT_EQ(text(ui("mainmenu/go/txt")), "Play");
}

// ---- choosing a language ------------------------------------------------------

struct ChoiceCase {
    int from;
    int to;
    const char* listTitle;
    const char* back;
    const char* music;    // the page's own switch, back from the list
    const char* play;     // the home screen's captions under the page
    const char* options;
    const char* best;
};
// The rows start from different languages, and the last one goes back to English, so a choice is
// not tested only as a step away from the default.
const ChoiceCase kChoices[] = {
    {0, 1, "Diller", "Geri", "Müzik", "Oyna", "Ayarlar", "En İyi"},
    {0, 5, "язык", "назад", "Музыка", "Играть", "Настройки", "Рекорд"},
    {0, 8, "언어", "뒤로", "음악", "플레이", "옵션", "최고"},
    {1, 2, "Sprache", "Zurück", "Musik", "Spielen", "Optionen", "Rekord"},
    {7, 0, "Languages", "Back", "Music", "Play", "Options", "Best"},
};

TEST_F(OptionsPage, AChosenLanguageIsStoredAndShownAtOnceOnThePageAndTheHomeScreen) {
    for (const ChoiceCase& c : kChoices) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        store.setInt("lan", c.from);
        openOptions();
        openList();
        EXPECT_EQ(checkedItems(), std::vector<int>{c.from});

        tap("options/card/language/lbg/" + std::to_string(c.to));
        // The tap itself stores the choice and redraws the list, with no step and no confirmation;
        // the back button only returns to the switches.
        EXPECT_EQ(store.getInt("lan"), c.to);
        EXPECT_EQ(checkedItems(), std::vector<int>{c.to});
        EXPECT_EQ(text(ui("options/card/language/lbg/capbg/cap")), c.listTitle);
        EXPECT_EQ(text(ui("options/card/language/lbtn/lack/txt")), c.back);

        tap("options/card/language/lbtn/lack");
        step(kClipFrames);
        EXPECT_TRUE(shown(ui("options/card/opps")));
        EXPECT_FALSE(shown(ui("options/card/language")));
        // The page is in the new language before it closes, the home screen when it shows again.
        EXPECT_EQ(text(ui("options/card/opps/bgon/lan/in")), game::gameTexts(rt()).language(c.to).name);
        EXPECT_EQ(text(ui("options/card/opps/bgon/msc/txt")), c.music);

        closeOptions();
        EXPECT_EQ(text(ui("mainmenu/go/txt")), c.play);
        EXPECT_EQ(text(ui("mainmenu/downer/ops/txt/cap")), c.options);
        EXPECT_EQ(text(ui("mainmenu/upper/score/cap")), c.best);
        // Opening the page a second time fills its captions afresh, so this checks that path as
        // well as the direct update after the choice.
        openOptions();
        EXPECT_EQ(text(ui("options/card/opps/bgon/msc/txt")), c.music);
        closeOptions();
    }
}

TEST_F(OptionsPage, AnItemOutsideTheNineChangesNothing) {
    store.setInt("lan", 3);
    openOptions();
    openList();
    // The ids just outside 0 to 8. No item in the list carries them, so the message is sent to the
    // page directly instead of by a tap.
    for (int id : {-1, 9}) {
        eng::send(ui("options"), eng::Name("ChooseLanguage"), id);
        EXPECT_EQ(store.getInt("lan"), 3);
        EXPECT_EQ(checkedItems(), std::vector<int>{3});
    }
}

// ---- the page's own buttons ---------------------------------------------------

TEST_F(OptionsPage, HomeButtonClosesThePageAndAPageClosedFromTheListReopensOnTheSwitches) {
    openOptions();
    tap("options/card/opps/btns/oack");
    // The page state and the visible parts change with the tap itself. The step further down only
    // lets the closing clip end before the page is opened again.
    EXPECT_EQ(values().pageState, UpMenuManager::kNoPage);
    EXPECT_FALSE(shown(ui("options")));
    EXPECT_TRUE(shown(ui("mainmenu")));
    step(kClipFrames);

    openOptions();
    openList();
    EXPECT_FALSE(shown(ui("options/card/opps")));
    // Closes the page while the list is in place of the switches. The next opening must bring the
    // switches back instead of the part that was last shown.
    closeOptions();
    EXPECT_EQ(values().pageState, UpMenuManager::kNoPage);
    openOptions();
    EXPECT_TRUE(shown(ui("options/card/opps")));
    EXPECT_FALSE(shown(ui("options/card/language")));
}

// ---- the shared leaderboard ------------------------------------------------------

// No board known, no row; with one known the switch swaps the provider both
// ways and keeps the choice, and switching on again resumes the same network
// provider (its registration and what it has to send), not a new one.
TEST_F(OptionsPage, TheSharedBoardSwitchIsShownForAKnownBoardAndSwapsTheProvider) {
    openOptions();
    EXPECT_FALSE(shown(ui("options/card/opps/bgon/board")));
    closeOptions();

    // A port nothing listens on: the board's calls fail at once.
    game::offerSharedBoard(rt(), "http://127.0.0.1:1", "0000000000000000");
    // Offering a board only makes the row available. The network provider is not used until the
    // switch is tapped.
    ASSERT_EQ(dynamic_cast<plat::NetworkSocialService*>(&game::socialService(rt())), nullptr);
    openOptions();
    ASSERT_TRUE(shown(ui("options/card/opps/bgon/board")));
    const char* sw = "options/card/opps/bgon/board/sw";
    EXPECT_EQ(sprite(ui(sw)), "textures/opps/off");

    tap(sw);
    EXPECT_EQ(store.getInt(game::kBoardOnKey), 1);
    EXPECT_EQ(sprite(ui(sw)), "textures/opps/on");
    // Kept to compare addresses after switching off and on again: an equal address shows that the
    // provider was put back, not rebuilt.
    plat::SocialService* network = &game::socialService(rt());
    EXPECT_NE(dynamic_cast<plat::NetworkSocialService*>(network), nullptr);

    tap(sw);
    EXPECT_EQ(store.getInt(game::kBoardOnKey), 0);
    EXPECT_EQ(sprite(ui(sw)), "textures/opps/off");
    EXPECT_EQ(dynamic_cast<plat::NetworkSocialService*>(&game::socialService(rt())), nullptr);
    // With the board off, the local provider has to be there to take over.
    EXPECT_NE(game::localSocialService(rt()), nullptr);

    tap(sw);
    EXPECT_EQ(&game::socialService(rt()), network);
    closeOptions();
    // Opening again draws the switch from the stored choice, not from the sprite the last tap
    // left.
    openOptions();
    EXPECT_EQ(sprite(ui(sw)), "textures/opps/on");
}

// ---- music --------------------------------------------------------------------

TEST_F(OptionsPage, TheMusicSwitchStoresItsStateAndTheMusicFollowsWithinASecond) {
    ASSERT_NE(music(), nullptr);
    auto* tune = source(music());
    ASSERT_NE(tune, nullptr);
    EXPECT_TRUE(tune->isPlaying());
    EXPECT_EQ(musicVoices(), 1);

    openOptions();
    EXPECT_EQ(sprite(ui("options/card/opps/bgon/msc")), "textures/opps/on");
    tap("options/card/opps/bgon/msc");
    // Stored 1 means off and 0 means on. The untouched profile used at the start of this test
    // therefore plays music.
    EXPECT_EQ(store.getInt("Music"), 1);
    EXPECT_EQ(sprite(ui("options/card/opps/bgon/msc")), "textures/opps/off");
    // The tap changes the store and the sprite at once, but the tune follows at the music
    // manager's next look at the switch, so one whole interval has to pass before it is checked.
    step(game::MusicManager::kCheckEvery);
    EXPECT_FALSE(tune->isPlaying());
    EXPECT_EQ(musicVoices(), 0);

    tap("options/card/opps/bgon/msc");
    EXPECT_EQ(store.getInt("Music"), 0);
    EXPECT_EQ(sprite(ui("options/card/opps/bgon/msc")), "textures/opps/on");
    step(game::MusicManager::kCheckEvery);
    EXPECT_TRUE(tune->isPlaying());
    EXPECT_EQ(musicVoices(), 1);
}

TEST_F(OptionsPage, TheMusicIsOneObjectThatKeepsPlayingAcrossSceneLoads) {
    // Holds on to the first music object across the loads. Comparing it with a new search by name
    // tells one lasting object from a replacement of the same name.
    eng::ObjRef first(music());
    ASSERT_TRUE(first);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        reopenHome();
        step(5);
        EXPECT_EQ(first.get(), music());
        EXPECT_EQ(countRoots("gamemusic"), 1);
        // One object could still have started its loop again at each load, so the voices are
        // counted apart from the root objects.
        EXPECT_EQ(musicVoices(), 1);
        EXPECT_TRUE(source(first.get())->isPlaying());
    }
    EXPECT_EQ(values().musicState, 1);
}

class OptionsPageMusicOff : public OptionsPage {
protected:
    void SetUp() override {
        // Both switches must be stored before the menu opens, because the test is about how the
        // scene starts. For that reason this does not go through the parent's SetUp, which opens
        // the menu at once.
        store.setInt("Music", 1);
        store.setInt("Fx", 1);
        openMainMenu();
    }
};

TEST_F(OptionsPageMusicOff, SwitchesStoredOffKeepTheHomeSilentFromTheStartAndShowOff) {
    ASSERT_NE(music(), nullptr);
    EXPECT_FALSE(source(music())->isPlaying());
    EXPECT_EQ(musicVoices(), 0);
    // Effects are silenced in two ways: the canvas and stage sources by their mute flag, the
    // camera's own sources by volume 0.
    EXPECT_TRUE(source(home())->mute);
    EXPECT_TRUE(source(stage("pass0/traffic"))->mute);
    EXPECT_EQ(source(stage("camera/btnso"))->volume, 0.0f);

    openOptions();
    EXPECT_EQ(sprite(ui("options/card/opps/bgon/msc")), "textures/opps/off");
    EXPECT_EQ(sprite(ui("options/card/opps/bgon/sounds")), "textures/opps/off");
    tap("options/card/opps/bgon/msc");
    // The music object exists although it began silent, so switching on only has to start it,
    // within one check interval.
    step(game::MusicManager::kCheckEvery);
    EXPECT_TRUE(source(music())->isPlaying());
}

// ---- sound effects ------------------------------------------------------------

TEST_F(OptionsPage, TheSoundSwitchStoresItsStateAndMutesTheHomeAtOnce) {
    openOptions();
    tap("options/card/opps/bgon/sounds");
    EXPECT_EQ(store.getInt("Fx"), 1);
    EXPECT_EQ(sprite(ui("options/card/opps/bgon/sounds")), "textures/opps/off");
    // Takes in the home canvas, two of its pages and sources in both stage passes, so that muting
    // only the visible page would not be enough.
    for (eng::GameObject* o : {home(), ui("shop"), ui("options"), stage("pass0/traffic"), stage("pass1/rail")}) {
        SCOPED_TRACE(o->path());
        EXPECT_TRUE(source(o)->mute);
    }
    EXPECT_EQ(source(stage("camera/btnso"))->volume, 0.0f);
    EXPECT_EQ(source(stage("camera/siso"))->volume, 0.0f);
    closeOptions();

    // A page's opening tick on the home canvas's source stays silent.
    const int before = ticksPlayed();
    tap("mainmenu/right/gift");
    step(kClipFrames);
    EXPECT_EQ(ticksPlayed(), before);
    // The daily reward page must be closed again before the options button on the main menu can be
    // used.
    tap("dailyreward/card/dwex");
    step(kClipFrames);

    openOptions();
    tap("options/card/opps/bgon/sounds");
    EXPECT_EQ(store.getInt("Fx"), 0);
    EXPECT_FALSE(source(home())->mute);
    EXPECT_GT(source(stage("camera/btnso"))->volume, 0.0f);
    closeOptions();
    // Counted anew, because the taps on the options page since the effects came back may have
    // added ticks of their own.
    const int again = ticksPlayed();
    tap("mainmenu/right/gift");
    step(kClipFrames);
    EXPECT_GT(ticksPlayed(), again);
}

// ---- the links ----------------------------------------------------------------

TEST_F(OptionsPage, TheLinksOpenTheAddressesOfTheSceneData) {
    auto* links = ui("options/card/opps/links")->get<game::OptionHeader>();
    ASSERT_NE(links, nullptr);
    // Notes each address in place of opening it. The test keeps a shared pointer of its own, so
    // the list can be read after the taps.
    auto browser = std::make_shared<plat::RecordingBrowser>();
    links->browser = browser;
    ASSERT_TRUE(plat::isWebAddress(links->policy));
    ASSERT_TRUE(plat::isWebAddress(links->support));
    // If both links held the same address, the check of the opened list could not show that the
    // two buttons were swapped.
    EXPECT_NE(links->policy, links->support);

    openOptions();
    tap("options/card/opps/links/policy");
    tap("options/card/opps/links/support");
    EXPECT_EQ(browser->opened, (std::vector<std::string>{links->policy, links->support}));
    // Following a link leaves the options page open.
    EXPECT_EQ(values().pageState, UpMenuManager::kOptionsPage);
}

TEST_F(OptionsPage, ALinkThatIsNoWebAddressIsADataError) {
    game::OptionHeader& links = *ui("options/card/opps/links")->get<game::OptionHeader>();
    std::string error;
    // The unchanged scene data must pass first, so that the failures below come from the planted
    // link alone.
    EXPECT_TRUE(links.validateData(rt(), error)) << error;
    // Covers an empty link, two schemes other than the web's, and a web address with a space and
    // further text behind it. The last shows that a correct beginning is not enough. Only support
    // is changed, so the error has to name that field.
    for (const char* bad : {"", "file:///etc/passwd", "https://a.example/x; rm -rf ~", "javascript:alert(1)"}) {
        SCOPED_TRACE(bad);
        links.support = bad;
        error.clear();
        EXPECT_FALSE(links.validateData(rt(), error));
        EXPECT_NE(error.find("support"), std::string::npos) << error;
    }
}

// The drawing-quality row: each tap goes on to the next choice, stored at
// once, in the player's language; the next scene reads it.
TEST_F(OptionsPage, TheQualityRowGoesRoundAutoHighLowAndStoresTheChoice) {
    store.setInt("lan", 2);
    openOptions();
    eng::GameObject* row = ui("options/card/opps/bgon/qlty");
    EXPECT_EQ(text(row->child("txt")), "Grafik");
    EXPECT_EQ(text(row->child("in")), "Automatisch");
    // Nothing is stored at first, which reads as 0, automatic. The taps then go 0 to 1 to 2 and
    // back to 0, and the caption has to change with each stored value.
    const std::pair<int, const char*> next[] = {{1, "Hoch"}, {2, "Niedrig"}, {0, "Automatisch"}};
    for (const auto& [stored, caption] : next) {
        tap("options/card/opps/bgon/qlty");
        EXPECT_EQ(store.getInt("qlty"), stored);
        EXPECT_EQ(text(row->child("in")), caption);
    }
    store.setInt("qlty", 5);  // a value no tap writes reads as auto and goes on to high
    tap("options/card/opps/bgon/qlty");
    EXPECT_EQ(store.getInt("qlty"), 1);
}

// The reduce-motion switch: a tap stores it at once, lights the switch and
// tells the effects; the next tap undoes it. Its label is in the player's language.
TEST_F(OptionsPage, TheReduceMotionSwitchStoresItsStateAndStopsTheShake) {
    // 2 is German, so the label is seen to come from the texts of the stored language.
    store.setInt("lan", 2);
    openOptions();
    const std::string path = "options/card/opps/bgon/motion";
    EXPECT_EQ(text(ui(path)->child("txt")), "Bewegung reduzieren");
    EXPECT_EQ(sprite(ui(path)), "textures/opps/off");
    tap(path);
    EXPECT_EQ(store.getInt("reduceMotion"), 1);
    EXPECT_EQ(sprite(ui(path)), "textures/opps/on");
    EXPECT_TRUE(rt().effects.reduceMotion());
    // A shake is asked for while the switch is on and a frame is stepped. The offset must stay at
    // zero, so the setting reaches the effects and not only the store and the sprite.
    rt().effects.shake(4, 0.5f);
    step(1);
    EXPECT_EQ(rt().effects.shakeOffset(), (eng::Vec3{})) << "no shake while motion is reduced";
    tap(path);
    EXPECT_EQ(store.getInt("reduceMotion"), 0);
    EXPECT_EQ(sprite(ui(path)), "textures/opps/off");
    EXPECT_FALSE(rt().effects.reduceMotion());
}

// ---- a language added as data ------------------------------------------------

// A tenth language, added as a translator adds one: its file (a fixture) and
// one line of languages.list naming it, in a copy of the game's data.
class TenthLanguage : public OptionsPage {
protected:
    lrtest::TempDir dir;
    // The data must be complete before OptionsPage::SetUp runs, since that opens the menu from
    // dataDir. Setting dataDir later would test the game's own nine languages.
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path data = dir.path() / "data";
        fs::copy(LR_DATA_DIR, data, fs::copy_options::recursive);
        fs::copy_file(fs::path(LR_TEST_DATA_DIR) / "texts" / "pt.po", data / "texts" / "pt.po");
        // Appending keeps the nine languages already listed. The new one takes id 9, the next
        // after 8, which is also the name of its item in the list.
        std::ofstream(data / "texts" / "languages.list", std::ios::app)
            << "language 9 pt name=\"Português\" file=pt.po pictures=1 han=sc\n";
        dataDir = data.string();
        OptionsPage::SetUp();
    }
    // Lays the object out for a 1280 by 720 screen; the rectangles compared in the test must all
    // be measured at that one size.
    eng::Rect rectOf(eng::GameObject* o) { return rt().ui.rectOf(*o, 1280, 720); }
};

// Strict comparisons, so rectangles that only touch do not overlap: with a covering x from 0 to
// 100 and b starting at 100, 100 < 100 is false. They must overlap on both axes to count.
bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(TenthLanguage, ShowsInTheListAndCanBeChosen) {
    ASSERT_EQ(game::gameTexts(rt()).languageCount(), 10);
    openOptions();
    openList();
    ASSERT_NE(item(9), nullptr);
    EXPECT_TRUE(shown(item(9)));
    EXPECT_EQ(text(item(9)->child("txt")), "Português");
    // An older item is checked too, so a new entry that shifted the names of the others would be
    // noticed.
    EXPECT_EQ(text(item(1)->child("txt")), "Türkçe");
    EXPECT_EQ(checkedItems(), std::vector<int>{0});

    // Ten items fit on the card between the title and the back button.
    const eng::Rect card = rectOf(ui("options/card"));
    const eng::Rect title = rectOf(ui("options/card/language/lbg/capbg"));
    const eng::Rect back = rectOf(ui("options/card/language/lbtn/lack"));
    for (int id = 0; id < 10; ++id) {
        SCOPED_TRACE(id);
        const eng::Rect r = rectOf(item(id));
        EXPECT_GE(r.x, card.x);
        EXPECT_LE(r.x + r.w, card.x + card.w);
        EXPECT_FALSE(overlap(r, title));
        EXPECT_FALSE(overlap(r, back));
        // Compares only with lower ids, so each pair is tested once and no item is compared with
        // itself: 45 pairs for ten items.
        for (int other = 0; other < id; ++other) EXPECT_FALSE(overlap(r, rectOf(item(other)))) << other;
    }

    // From here the new language goes the same way as the built-in ones: stored by the tap, shown
    // in the list at once, then on the home screen and on the page when it opens again.
    tap("options/card/language/lbg/9");
    EXPECT_EQ(store.getInt("lan"), 9);
    EXPECT_EQ(checkedItems(), std::vector<int>{9});
    EXPECT_EQ(text(ui("options/card/language/lbg/capbg/cap")), "Idiomas");
    EXPECT_EQ(text(ui("options/card/language/lbtn/lack/txt")), "Voltar");
    tap("options/card/language/lbtn/lack");
    step(kClipFrames);
    closeOptions();
    EXPECT_EQ(text(ui("mainmenu/go/txt")), "Jogar");
    EXPECT_EQ(text(ui("mainmenu/downer/ops/txt/cap")), "Opções");
    EXPECT_EQ(text(ui("mainmenu/upper/score/cap")), "Recorde");

    openOptions();
    EXPECT_EQ(text(ui("options/card/opps/bgon/capbg/cap")), "Opções");
    EXPECT_EQ(text(ui("options/card/opps/bgon/lan/in")), "Português");
}

}  // namespace

namespace {

// A launch straight into the scooter or the shop scene has its music too,
// made once: the home scene and the other scenes add no second one.
class MusicOfAFirstScene : public HomeFixture {
protected:
    // Starts in the given scene, goes to the home scene and on to the remaining one. The music
    // object is counted at the start and at the end, so a scene that made a second one on the way
    // would show.
    void playFrom(int first) {
        store.setInt("kvbirth", 1);
        startSession(first);
        step(3);
        EXPECT_EQ(countRoots("gamemusic"), 1);
        EXPECT_EQ(values().theping, 1);
        load(0);
        step(200);
        // Picks the scene not yet visited: a start in 2 goes on to 3, a start in 3 to 2. Each run
        // thus passes through all three.
        load(first == 2 ? 3 : 2);
        step(3);
        EXPECT_EQ(countRoots("gamemusic"), 1);
        const auto& loops = audio.loops();
        // One root object does not prove one tune, so the looping voices are counted as well.
        EXPECT_EQ(std::count_if(loops.begin(), loops.end(), [](const auto& v) { return v.clip == "music/menu"; }), 1);
    }
};

TEST_F(MusicOfAFirstScene, TheScooterScene) { playFrom(2); }

TEST_F(MusicOfAFirstScene, TheShopScene) { playFrom(3); }

}  // namespace
