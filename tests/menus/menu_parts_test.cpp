// The small parts every menu screen uses: the button relays, the menu sound
// components, the warning closers, and the home camera's own messages.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene3d/shape.h"
#include "game/menus/home_showcase.h"
#include "game/menus/boost_war_head.h"
#include "game/menus/button_header.h"
#include "game/menus/button_header_rh.h"
#include "game/menus/button_tag_sender.h"
#include "game/menus/cs_price_button.h"
#include "game/menus/home_video_button.h"
#include "game/menus/main_bus_head.h"
#include "game/menus/main_camera_manager.h"
#include "game/menus/main_go_button.h"
#include "game/menus/menu_char_head.h"
#include "game/menus/menu_train.h"
#include "game/menus/par_button_head.h"
#include "game/menus/play_sound_fx.h"
#include "game/menus/pressed_button.h"
#include "game/menus/select_chr_btn.h"
#include "game/menus/shop_free_button.h"
#include "game/menus/up_right_head.h"
#include "game/menus/up_upper_head.h"
#include "game/menus/warning_header.h"
#include "tests/menus/home_fixture.h"

namespace {

using menustest::MenuSpy;

// Stands in for the riders page's carrier, which takes frames while the
// page is open.
class CarrierStandIn : public eng::ComponentOf<CarrierStandIn> {
public:
    static constexpr const char* kClassName = "CarrierManager";
};

class MenuParts : public menustest::HomeFixture {
protected:
    void SetUp() override { openMainMenu(); }

    eng::GameObject* make(const std::string& name, eng::GameObject* parent = nullptr) {
        return rt().world.create(name, parent);
    }
    // A source on its own object, with the sound history cleared.
    eng::AudioSource* source() {
        auto* s = make("sfx")->add<eng::AudioSource>();
        // The clip "-" is a marker. While lastSound() still returns it, nothing has played since,
        // so a silent component can be told from one that repeats an earlier clip.
        audio.play("-", 0, false);
        return s;
    }
    // An empty history reads as "", since back() on an empty vector is undefined.
    std::string lastSound() { return audio.history().empty() ? "" : audio.history().back(); }
};

// Gives each relay type a plain function of the same signature, so one table can hold them all. It
// needs a relay with a field named sender; a null receiver becomes an empty reference.
template <class Relay>
void addRelay(eng::GameObject* button, eng::GameObject* receiver) {
    button->add<Relay>()->sender = eng::ObjRef(receiver);
}

TEST_F(MenuParts, EveryRelaySendsItsButtonsNameOnceAndNothingWithoutAReceiver) {
    const std::vector<std::pair<const char*, std::function<void(eng::GameObject*, eng::GameObject*)>>> relays = {
        {"ButtonHeader", addRelay<game::ButtonHeader>},       {"ButtonHeaderRh", addRelay<game::ButtonHeaderRh>},
        {"MainGoButton", addRelay<game::MainGoButton>},       {"ParButtonHead", addRelay<game::ParButtonHead>},
        {"SelectChrBtn", addRelay<game::SelectChrBtn>},       {"CSPriceButton", addRelay<game::CSPriceButton>},
        {"HomeVideoButton", addRelay<game::HomeVideoButton>}, {"ShopFreeButton", addRelay<game::ShopFreeButton>},
    };
    MenuSpy& spy = *make("receiver")->add<MenuSpy>();
    for (const auto& [name, add] : relays) {
        SCOPED_TRACE(name);
        spy.log.clear();
        eng::GameObject* button = make("celect");
        // The spy sits on a separate object, not on a parent of the button, so the message can
        // only arrive through the sender reference.
        add(button, spy.object().ref().get());
        eng::send(button, eng::Name("SetAction"));
        // Comparing the whole log, not just its last entry, also catches a relay that sends twice.
        EXPECT_EQ(spy.log, std::vector<std::string>{"PressedButton celect"});

        eng::GameObject* loose = make("loose");
        add(loose, nullptr);
        eng::send(loose, eng::Name("SetAction"));
        // The log still holds the one line from the first button, so the relay with an empty
        // reference sent nothing to the spy.
        EXPECT_EQ(spy.log.size(), 1u);
    }

    // By tag, and the PressedMe kind.
    spy.log.clear();
    eng::GameObject* tagged = make("item");
    tagged->setTag("7");
    // This relay sends the object's tag in place of its name: the object "item" tagged "7" arrives
    // as "PressedButton 7".
    tagged->add<game::ButtonTagSender>()->sender = spy.object().ref();
    eng::send(tagged, eng::Name("SetAction"));
    eng::GameObject* me = make("resume");
    me->add<game::PressedButton>()->rcvr = spy.object().ref();
    eng::send(me, eng::Name("SetAction"));
    EXPECT_EQ(spy.log, (std::vector<std::string>{"PressedButton 7", "PressedMe resume"}));
}

TEST_F(MenuParts, RelayExtrasReachTheirReceivers) {
    MenuSpy& spy = *make("receiver")->add<MenuSpy>();
    MenuSpy& parentSpy = *make("row")->add<MenuSpy>();
    // The row is the item's parent, and the relay below gets no sender, so "ItemEnabled day3" has
    // to reach the row by way of the hierarchy.
    eng::GameObject* item = make("day3", &parentSpy.object());
    item->add<game::ParButtonHead>();
    eng::GameObject* burst = make("burst", make("head", item));
    // The burst lies two levels down, at day3/head/burst, and starts hidden, so seeing it
    // afterwards proves that OpenBurst switched it on.
    burst->setActive(false);
    eng::send(item, eng::Name("OpenBurst"));
    EXPECT_TRUE(shown(burst));
    EXPECT_EQ(parentSpy.log, std::vector<std::string>{"ItemEnabled day3"});

    eng::GameObject* price = make("price");
    // ChangeContent is passed on bare: unlike PressedButton, its log line carries no object name.
    price->add<game::CSPriceButton>()->sender = spy.object().ref();
    eng::send(price, eng::Name("ChangeContent"));
    EXPECT_EQ(spy.log, std::vector<std::string>{"ChangeContent"});
}

TEST_F(MenuParts, TheRightArrowRestsOnceTheLastPassWasSeen) {
    eng::GameObject* arrow = ui("mainmenu/rh");
    eng::send(arrow, eng::Name("CheckMover"));
    EXPECT_EQ(stateOf(arrow), "nudge");
    // The same message gives a different state once pressedRh is 1: "nudge" before, "free" after.
    values().pressedRh = 1;
    eng::send(arrow, eng::Name("CheckMover"));
    EXPECT_EQ(stateOf(arrow), "free");
}

TEST_F(MenuParts, MenuSoundsPlayOnlyWhenTheHomeScreenAllowsThem) {
    struct Case {
        int pageState, partState;
        bool train, bus;
    };
    // Both sounds need pageState 0. The train then plays with partState 0 or 1, the bus only with
    // 0. So {0, 1} gives the train alone, and {3, 0} silences both although partState would allow
    // them.
    const Case cases[] = {{0, 0, true, true}, {0, 1, true, false}, {3, 0, false, false}, {5, 2, false, false}};
    eng::AudioSource* sfx = source();
    eng::GameObject* sounds = make("sounds");
    auto* train = sounds->add<game::MenuTrain>();
    auto* bus = sounds->add<game::MainBusHead>();
    auto* plain = sounds->add<game::PlaySoundFx>();
    train->sfx = bus->sfx = plain->sfx = sfx->object().ref();
    train->clp.path = "horn/3";
    bus->clp.path = "horn/1";
    plain->clp.path = "ui/tick";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pageState " << c.pageState << " partState " << c.partState);
        values().pageState = c.pageState;
        values().partState = c.partState;
        audio.play("-", 0, false);
        train->PlayMpSfx();
        EXPECT_EQ(lastSound(), c.train ? "horn/3" : "-");
        // A fresh marker is needed here: without it a silent bus would leave the train's "horn/3"
        // as the last sound, and the expected "-" could not be seen.
        audio.play("-", 0, false);
        bus->PlayMpSfx();
        EXPECT_EQ(lastSound(), c.bus ? "horn/1" : "-");
        // PlaySoundFx ignores both state values. No marker is needed first, because the last sound
        // is "horn/1" or "-" at this point, so "ui/tick" can only come from this call.
        plain->PlayMpSfx();
        EXPECT_EQ(lastSound(), "ui/tick");
    }
}

TEST_F(MenuParts, TheCountersBarSoundsOnceAndAsksTheCanvasForTheTallLayout) {
    eng::AudioSource* sfx = source();
    MenuSpy& canvas = *make("canvas")->add<MenuSpy>();
    // The bar hangs at canvas/mainmenu/upper. The spy is on the canvas, two levels up, so
    // CheckRatio has to reach past the direct parent.
    eng::GameObject* bar = make("upper", make("mainmenu", &canvas.object()));
    auto* head = bar->add<game::UpUpperHead>();
    head->sfx = sfx->object().ref();
    head->clp.path = "coso/co5";
    head->PlayMpSfx();
    EXPECT_EQ(lastSound(), "coso/co5");
    // With the marker back in place, a second PlayMpSfx that plays nothing leaves "-" as the last
    // sound.
    audio.play("-", 0, false);
    head->PlayMpSfx();
    EXPECT_EQ(lastSound(), "-") << "once in the object's life";
    head->CheckRatio();
    EXPECT_EQ(canvas.log, std::vector<std::string>{"SetUiForRatio"});
}

TEST_F(MenuParts, TheRidersHeadOnAResultsScreenStartsOnlyItsScreensCounters) {
    // The screens are nested as outer/results/head with a spy on both, so a message that went on
    // upwards past the results screen would show in the outer log.
    MenuSpy& outer = *make("outer")->add<MenuSpy>();
    MenuSpy& screen = *make("results", &outer.object())->add<MenuSpy>();
    auto* head = make("head", &screen.object())->add<game::MenuCharHead>();
    head->EnableScore();
    EXPECT_EQ(screen.log, std::vector<std::string>{"EnableCounter"});
    EXPECT_TRUE(outer.log.empty()) << "only the head's own screen counts";
    make("alone")->add<game::MenuCharHead>()->EnableScore();  // no screen: nothing to ask
    EXPECT_EQ(screen.log.size(), 1u);
}

TEST_F(MenuParts, WarningClosersHideTheirPanel) {
    MenuSpy& root = *make("root")->add<MenuSpy>();
    // The panel lies at root/column/wrnng. GoneWindow hides the panel itself and its message is
    // heard by the root, two levels up.
    eng::GameObject* warning = make("wrnng", make("column", &root.object()));
    warning->add<game::WarningHeader>()->GoneWindow();
    EXPECT_FALSE(warning->activeSelf());
    eng::GameObject* column = warning->parent();
    // UpRightHead sits on the column, one level nearer the root, and OpenUi sends the same
    // CloseWrnng. The log therefore holds two equal lines, one from each closer.
    column->add<game::UpRightHead>()->OpenUi();
    EXPECT_EQ(root.log, (std::vector<std::string>{"CloseWrnng", "CloseWrnng"}));

    eng::GameObject* boost = make("boost", &root.object());
    eng::send(boost, eng::Name("GoneWindow"));  // nothing answers yet
    boost->add<game::BoostWarHead>()->GoneWindow();
    EXPECT_FALSE(boost->activeSelf());
    EXPECT_EQ(root.log.size(), 2u) << "a booster warning tells nobody";
}

// ---- the home camera --------------------------------------------------------

TEST_F(MenuParts, SoundEffectsSwitchTheCameraSoundsOnAndOff) {
    auto& cam = *stage("camera")->get<game::MainCameraManager>();
    eng::AudioSource* button = cam.btnso.get();
    eng::AudioSource* second = cam.siso.get();
    // Both references must resolve before their volumes are read through the pointers below.
    ASSERT_TRUE(button && second);
    // The switch is inverted: 1 silences the sources and 0 lets them sound. The stored "Fx" value
    // uses the same sense.
    cam.SetFx(1);
    EXPECT_EQ(button->volume, 0);
    EXPECT_EQ(second->volume, 0);
    cam.SetFx(7);
    EXPECT_EQ(button->volume, 0) << "other values change nothing";
    cam.SetFx(0);
    // The two sources come back at different levels, 0.7 and 1.0, so restoring one common volume
    // would fail here.
    EXPECT_FLOAT_EQ(button->volume, 0.7f);
    EXPECT_FLOAT_EQ(second->volume, 1.0f);

    // Codes 1 and 3 share the tick and 2 has its own clip. The neighbours 0 and 4 play nothing,
    // which shows as the marker "-" staying last.
    const struct {
        int code;
        const char* clip;
    } sos[] = {{1, "ui/tick"}, {3, "ui/tick"}, {2, "ui/go"}, {0, "-"}, {4, "-"}};
    for (const auto& c : sos) {
        audio.play("-", 0, false);
        eng::send(stage("camera"), eng::Name("PlaySos"), c.code);
        EXPECT_EQ(lastSound(), c.clip) << "PlaySos " << c.code;
    }
}

TEST_F(MenuParts, AProfileWithEffectsOffOpensAMutedCamera) {
    // The value has to be stored before the scene is opened again. The test sends no SetFx
    // afterwards, so the silence must come from the camera's own start.
    store.setInt("Fx", 1);
    reopenHome();
    auto& cam = *stage("camera")->get<game::MainCameraManager>();
    EXPECT_EQ(cam.btnso.get()->volume, 0);
    EXPECT_EQ(cam.siso.get()->volume, 0);
}

TEST_F(MenuParts, TheWordOfTheDayIsPickedByTheDateOncePerDay) {
    auto& cam = *stage("camera")->get<game::MainCameraManager>();
    // The day of the month is the index into the words. 5 March stores wordid 5 and "child"; 31
    // December stores words()[31], "spring". The list therefore needs an entry at index 31, and
    // index 0 is never reached by a date.
    EXPECT_EQ(game::MainCameraManager::words()[0], "boy");
    EXPECT_EQ(game::MainCameraManager::words()[31], "spring");
    eng::LocalDateTime day;
    ASSERT_TRUE(eng::LocalDateTime::parse("2026-03-05 09:30:00", day));
    rt().clock.setLocalNow(day);
    // A count other than zero, so that the reset to 0 made with a new word can be seen.
    store.setInt("useword", 3);
    cam.WordsIds();
    EXPECT_EQ(store.getString("word"), "child");
    EXPECT_EQ(store.getInt("wordid"), 5);
    EXPECT_EQ(store.getInt("useword"), 0);
    // The date is stored as day/month/year without the time of day. It is what tells a second call
    // on the same date that the word was already picked.
    EXPECT_EQ(store.getString("worddate"), "05/03/2026");

    // The same date again changes nothing.
    store.setInt("useword", 2);
    // Planted values that a new pick would overwrite: it would write "child" and set useword to 0.
    // Both survive only if the call stops at the matching date.
    store.setString("word", "kept");
    cam.WordsIds();
    EXPECT_EQ(store.getInt("useword"), 2);
    EXPECT_EQ(store.getString("word"), "kept");

    ASSERT_TRUE(eng::LocalDateTime::parse("2026-12-31 23:59:00", day));
    rt().clock.setLocalNow(day);
    cam.WordsIds();
    EXPECT_EQ(store.getString("word"), "spring");
    EXPECT_EQ(store.getString("worddate"), "31/12/2026");
}

TEST_F(MenuParts, TheCameraHandsTheRidersPageBetweenCanvasAndCarrier) {
    // The riders page has two halves under different roots: one on the home canvas, one below
    // "downcnvs". Both must show on opening, and the lower one must be hidden again on return.
    eng::GameObject* lowerPart = rt().world.findRoot("downcnvs")->child("charselect");
    eng::send(stage("camera"), eng::Name("OpenSelectScene"));
    EXPECT_EQ(values().pageState, game::UpMenuManager::kRidersPage);
    EXPECT_TRUE(shown(ui("charselect")));
    EXPECT_TRUE(shown(lowerPart));
    EXPECT_FALSE(shown(ui("mainmenu")));
    eng::send(stage("camera"), eng::Name("ReturnedMain"));
    EXPECT_EQ(values().pageState, 0);
    EXPECT_TRUE(shown(ui("mainmenu")));
    EXPECT_FALSE(shown(lowerPart));

    // Back on the home screen the carrier stops taking frames.
    auto* carrier = make("carrier")->add<CarrierStandIn>();
    // The round trip above ran before this reference was set. The page is already closed now, so
    // ReturnedMain has to stop the carrier even when there is no page to leave.
    menu().carrier = carrier->object().ref();
    eng::send(stage("camera"), eng::Name("ReturnedMain"));
    EXPECT_FALSE(carrier->enabled());

    auto& cam = *stage("camera")->get<game::MainCameraManager>();
    eng::send(stage("camera"), eng::Name("SecondPosition"));
    // closedBus follows the camera's place: 1 at the second position, 0 back at the first.
    EXPECT_EQ(cam.closedBus, 1);
    eng::send(stage("camera"), eng::Name("FirstPosition"));
    EXPECT_EQ(cam.closedBus, 0);
}

}  // namespace

namespace {

// The arguments are the vertical view angle, the screen shape it was made for and the actual
// shape, as width over height. Narrower screens get a larger angle so the same width stays in
// view; wider ones keep the given angle.
TEST(HomeShowcase, AnUprightScreenWidensTheViewToKeepTheViewAcross) {
    using game::HomeShowcase;
    EXPECT_FLOAT_EQ(HomeShowcase::framedFov(50, 16.0f / 9, 16.0f / 9), 50);
    EXPECT_FLOAT_EQ(HomeShowcase::framedFov(50, 16.0f / 9, 2.4f), 50) << "wider screens keep the view";
    // Half as wide a screen: the tangent of the half-angle doubles.
    const float half = HomeShowcase::framedFov(50, 16.0f / 9, 8.0f / 9);
    // The tangent of 25 degrees is about 0.466. Doubled it is 0.933, a half-angle of about 43
    // degrees, so the result is near 86. The comparison is on tangents because the angle itself
    // does not double.
    EXPECT_NEAR(std::tan(half / 2 * 3.14159265f / 180), 2 * std::tan(25 * 3.14159265f / 180), 1e-4);
    // Uncapped, a shape of 0.1 would need a tangent of about 8.3, close to 166 degrees in all, so
    // the limit decides the result.
    EXPECT_FLOAT_EQ(HomeShowcase::framedFov(50, 16.0f / 9, 0.1f), 100) << "never wider than 100 degrees";
}

TEST_F(MenuParts, TheHomeCameraFollowsTheScreenShape) {
    auto* lens = stage("camera")->get<eng::Camera>();
    EXPECT_FLOAT_EQ(lens->fov, 50);
    // For a view made for 16:9, this shape of 0.5625 would ask for about 112 degrees, which the
    // limit cuts to 100. The check for more than 80 holds without fixing the exact figure.
    rt().input.setScreenSize(720, 1280);
    // The camera takes up a new screen size during a frame, so a step is needed before the angle
    // is read.
    step();
    EXPECT_GT(lens->fov, 80);
    rt().input.setScreenSize(1280, 720);
    step();
    EXPECT_FLOAT_EQ(lens->fov, 50);
}

}  // namespace
