// The character page of the home scene on the game's own data: browsing by
// arrows, icons, swipes and keys, buying and choosing riders, and what the
// profile keeps of it.
#include <functional>
#include <string>
#include <vector>

#include "game/menus/carrier_manager.h"
#include "game/menus/char_select_head.h"
#include "game/menus/main_char_head.h"
#include "game/menus/menu_scooter.h"
#include "game/rider/character_anim_manager.h"
#include "tests/menus/home_fixture.h"
#include "tests/support/camera_projection.h"

namespace {

using game::CarrierManager;
using game::UpMenuManager;

// Drives the rider page of the home screen through touches, keys and button messages, then checks
// what the player sees and what the profile holds. The page tests seed the store with openWith(),
// which must come before the scene starts, open the page and step frames so that its animations
// can catch up. Results are read from the page's texts and visibility, from the store, and from
// the rider on the showcase scooter. That rider is an object called "chr" whoever it is, so it is
// told apart by its seat height or lean against the game's own tables. The saved-list test needs
// no scene.
constexpr const char* kAllOwned = "1;1;1;1;1;1;1;1;1;1;1;1;";

// Each test gets its own store and scene from the home fixture. The helpers look objects up afresh
// on every call instead of keeping pointers, because browsing, a change of scooter or a scene load
// can leave an earlier pointer behind.
class CharSelect : public menustest::HomeFixture {
protected:
    // The home screen with a profile that is not a first launch ("kvbirth").
    void openWith(const std::string& states, int gold, int active = 0) {
        // The store is filled before openMainMenu() so that the scene starts from these values.
        // The states string holds one "1" or "0" per rider, each closed by ';', and active is a
        // rider index from 0 to 11.
        store.setInt("kvbirth", 1);
        store.setString("statechars", states);
        store.setInt("gold", gold);
        store.setInt("actcharid", active);
        openMainMenu();
    }
    // Sets the wide screen shape itself, so a test of the upright shape has to change the size
    // afterwards or open the page by hand. The assertion ends only this helper when it fails; the
    // calling test runs on.
    void openPage() {
        rt().input.setScreenSize(1280, 720);
        tap("mainmenu/downer/celect");
        step(20);
        ASSERT_EQ(values().pageState, UpMenuManager::kRidersPage);
    }
    CarrierManager& carrier() { return *ui("charselect")->get<CarrierManager>(); }
    int browsed() { return carrier().characterid; }
    std::string name() { return text(ui("charselect/on/name")); }
    // The rider sitting on a scooter model (the showcase's or the run's).
    static eng::GameObject* riderOn(eng::GameObject* moto) {
        // Goes from the scooter to its seat component, from there to the anchor and then to the
        // "chr" beside that anchor. A missing link on the way gives null, which callers can assert
        // on.
        auto* seat = moto ? moto->get<game::CharacterAnimManager>() : nullptr;
        eng::GameObject* anchor = seat ? seat->cern.get() : nullptr;
        return anchor && anchor->parent() ? anchor->parent()->child("chr") : nullptr;
    }
    eng::GameObject* showcaseRider() { return riderOn(stage("showcase/moto")); }
    // Every touch event gets a frame of its own, so that the page sees the begin, the moves and
    // the end one after another. With keepMoving a swipe from 640 by -50 goes to 590, 540 and 490
    // and is lifted at 490. The last 30 frames let the browsing settle.
    void swipe(float x0, float y, float dx, bool keepMoving = false) {
        rt().input.touchBegin(0, {x0, y});
        step();
        rt().input.touchMove(0, {x0 + dx, y});
        step();
        if (keepMoving) {
            rt().input.touchMove(0, {x0 + 2 * dx, y});
            step();
            rt().input.touchMove(0, {x0 + 3 * dx, y});
            step();
        }
        rt().input.touchEnd(0, {x0 + (keepMoving ? 3 : 1) * dx, y});
        step(30);
    }
};

TEST_F(CharSelect, OpensOnTheActiveRiderAndClosesWithTheBackButton) {
    openWith(kAllOwned, 500, 4);
    openPage();
    EXPECT_TRUE(shown(ui("charselect")));
    EXPECT_EQ(browsed(), 4);
    EXPECT_EQ(name(), "HERO FUNK");
    EXPECT_EQ(text(ui("charselect/pricebox/price/sec")), "SELECTED");
    EXPECT_TRUE(shown(ui("charselect/charbar/ch4/tick")));
    EXPECT_FALSE(shown(ui("charselect/charbar/ch3/tick")));
    EXPECT_EQ(text(ui("charselect/upper/gold/txt")), "500");

    tap("charselect/card/cswex");
    EXPECT_EQ(values().pageState, UpMenuManager::kNoPage);
    EXPECT_FALSE(shown(ui("charselect")));
}

// The browsed rider on the showcase stays in sight on both screen shapes:
// no button or text of the page lies over the rider's head, hands and seat
// or the scooter's wheels (the first rider has outfits: their buttons show).
TEST_F(CharSelect, NoButtonOrTextCoversTheShowcaseRider) {
    openWith("1;0;0;0;0;0;0;0;0;0;0;0;", 0);
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // openPage() is not used here because it would force the wide shape on both passes. The
        // page is opened from the menu each time, which is why the loop ends by closing it with
        // "cswex".
        rt().input.setScreenSize(w, h);
        tap("mainmenu/downer/celect");
        step(60);
        eng::GameObject* rider = showcaseRider();
        eng::GameObject* moto = stage("showcase/moto");
        ASSERT_NE(rider, nullptr);
        ASSERT_NE(moto, nullptr);
        // The scooter's foot on the ground, the rider's seat and a point
        // between, the rider's head and hands.
        const std::function<eng::GameObject*(eng::GameObject*, const std::string&)> part =
            [&](eng::GameObject* o, const std::string& name) -> eng::GameObject* {
            if (o->name() == name) return o;
            for (eng::GameObject* c : o->children())
                if (eng::GameObject* found = part(c, name)) return found;
            return nullptr;
        };
        const eng::Vec3 wheels = moto->worldPosition(), seat = rider->worldPosition();
        const eng::Vec3 between{(wheels.x + seat.x) / 2, (wheels.y + seat.y) / 2, (wheels.z + seat.z) / 2};
        std::vector<eng::Vec3> points = {wheels, seat, between};
        for (const char* name : {"head", "handl", "handr"}) {
            eng::GameObject* o = part(rider, name);
            ASSERT_NE(o, nullptr) << name;
            points.push_back(o->worldPosition());
        }
        // The handlebar's ends and mirrors, the scooter's parts nearest the
        // buttons beside it.
        for (const char* name : {"gripl", "gripr", "mirrorl", "mirrorr"}) {
            eng::GameObject* o = part(moto, name);
            ASSERT_NE(o, nullptr) << name;
            points.push_back(o->worldPosition());
        }
        std::vector<eng::UiItem> items;
        rt().ui.layout(rt().world, w, h, items);
        constexpr float kRoom = 12;  // screen pixels
        int checked = 0;
        for (const eng::Vec3& at : points) {
            int x = 0, y = 0;
            ASSERT_TRUE(lrtest::projectThroughMainCamera(rt(), w, h, at, x, y));
            ASSERT_TRUE(x > 0 && x < w && y > 0 && y < h) << "the rider is on the screen: " << x << "," << y;
            const eng::Vec2 onScreen{static_cast<float>(x), static_cast<float>(h - y)};  // the layout counts y from the bottom
            for (const eng::UiItem& item : items) {
                const std::string path = item.object->path();
                // rfind() with position 0 is a "starts with" test: items of other pages in the
                // same layout are left out.
                if (path.rfind("home/charselect/", 0) != 0) continue;
                const auto* t = item.object->get<eng::Text>();
                // An item counts when it can be pressed or shows some text. Plain pictures and
                // empty texts may lie over the rider.
                if (!item.object->get<eng::Button>() && !(t && !t->text.empty())) continue;
                ++checked;
                // A button merely touching the rider hides it as well: keep
                // some room around each.
                eng::Rect near = item.rect;
                // Moving the corner back by the margin and adding it twice to the size widens the
                // rectangle on all four sides: one from 100 to 150 becomes 88 to 162.
                near.x -= kRoom;
                near.y -= kRoom;
                near.w += 2 * kRoom;
                near.h += 2 * kRoom;
                EXPECT_FALSE(near.contains(onScreen)) << path << " covers the rider at " << x << "," << y;
            }
        }
        // Guards against a pass with nothing compared. There are ten points, three from the
        // scooter and seat, three from the rider and four from the handlebar, and each meets the
        // same items. One item would give 10, so at least two have to be laid out.
        EXPECT_GT(checked, 10) << "the page's buttons and texts were laid out";
        press("cswex");
        step(60);
    }
}

TEST_F(CharSelect, ArrowsBrowseOneRiderAndStopAtTheEnds) {
    openWith(kAllOwned, 0, 0);
    openPage();
    tap("charselect/lf");
    step(30);
    EXPECT_EQ(browsed(), 0) << "nothing before the first rider";

    tap("charselect/rh");
    step(30);
    EXPECT_EQ(browsed(), 1);
    EXPECT_EQ(name(), "SKULL GIRL");
    EXPECT_EQ(text(ui("charselect/pricebox/price/sec")), "SELECT");
    // The name label alone would not show that the model changed too; the seat height ties the
    // showcase to rider 1.
    EXPECT_EQ(showcaseRider()->localPosition().y, game::CharacterAnimManager::characterOffset(1).y);

    tap("charselect/charbar/ch11");
    step(30);
    EXPECT_EQ(browsed(), 11);
    tap("charselect/rh");
    step(30);
    EXPECT_EQ(browsed(), 11) << "nothing after the last rider";
    tap("charselect/lf");
    step(30);
    EXPECT_EQ(browsed(), 10);
    EXPECT_EQ(store.getInt("actcharid"), 0) << "browsing chooses nobody";
}

TEST_F(CharSelect, TheIconBarJumpsAndTheSixthRidersNameSitsHigher) {
    openWith(kAllOwned, 0, 0);
    openPage();
    tap("charselect/charbar/ch6");
    step(30);
    EXPECT_EQ(browsed(), 6);
    EXPECT_EQ(name(), "JOE");
    EXPECT_FLOAT_EQ(ui("charselect/on")->localPosition().y, 30);
    // Browsing away has to undo the raised place: the label goes from 30 back to -50, so the
    // height must be set for each rider and not just for this one.
    tap("charselect/charbar/ch5");
    step(30);
    EXPECT_EQ(browsed(), 5);
    EXPECT_FLOAT_EQ(ui("charselect/on")->localPosition().y, -50);
}

TEST_F(CharSelect, TheIconBarScrollsTowardsTheBrowsedRider) {
    // From the first rider's place (800) the bar moves left once the player
    // browses past the fourth rider, and stays while it is in view.
    EXPECT_FLOAT_EQ(CarrierManager::barScroll(0, 0), 800);
    EXPECT_FLOAT_EQ(CarrierManager::barScroll(0, 750), 0);
    // The result depends on the bar's present place as well as on the rider. For rider 4 it is -80
    // with the bar at 800, 100 with it at -100, and 0 with it at 0, where the bar stays put.
    EXPECT_FLOAT_EQ(CarrierManager::barScroll(4, 800), -80);
    EXPECT_FLOAT_EQ(CarrierManager::barScroll(4, -100), 100);
    EXPECT_FLOAT_EQ(CarrierManager::barScroll(4, 0), 0);
    EXPECT_FLOAT_EQ(CarrierManager::barScroll(8, 0), -180);
    EXPECT_FLOAT_EQ(CarrierManager::barScroll(11, -700), -60);
    // Index 12 is one past the last rider and gives no movement.
    EXPECT_FLOAT_EQ(CarrierManager::barScroll(12, 0), 0);

    openWith(kAllOwned, 0, 3);
    openPage();
    const float before = ui("charselect/charbar")->localPosition().x;
    // Four presses lead from rider 3 to rider 7, past the fourth rider, where the bar has to start
    // moving left.
    for (int i = 0; i < 4; ++i) {
        tap("charselect/rh");
        step(30);
    }
    ASSERT_EQ(browsed(), 7);
    EXPECT_LT(ui("charselect/charbar")->localPosition().x, before);
}

// Upright the whole bar shows, two rows of six, and stays put: every icon is
// on the screen whichever rider is browsed, also after the bar had scrolled
// on a wide screen.
TEST_F(CharSelect, UprightTheWholeIconBarShowsAndStaysPut) {
    openWith(kAllOwned, 0, 11);
    openPage();  // wide: the bar scrolled to the last rider
    // The bar must really be away from 0 before the screen turns; otherwise the checks for 0 below
    // could pass without the bar having been put back.
    ASSERT_NE(ui("charselect/charbar")->localPosition().x, 0);
    rt().input.setScreenSize(720, 1280);
    for (int rider : {11, 0, 6}) {
        tap("charselect/charbar/ch" + std::to_string(rider));
        step(30);
        ASSERT_EQ(browsed(), rider);
        EXPECT_EQ(ui("charselect/charbar")->localPosition().x, 0);
        for (int i = 0; i < 12; ++i) {
            // The rectangle is worked out for the upright size, so an icon is in view across when
            // its left edge is at least 0 and its right edge at most 720.
            const eng::Rect r = rt().ui.rectOf(*ui("charselect/charbar/ch" + std::to_string(i)), 720, 1280);
            EXPECT_TRUE(r.x >= 0 && r.x + r.w <= 720 && r.y >= 0) << "icon " << i << " at " << r.x << " browsing " << rider;
        }
    }
}

// One swipe starting from x 640 on the wide screen. y is counted from the bottom, so 170 lies
// under the band and 500 above it. A negative dx is a finger moving left, which leads to the next
// rider.
struct SwipeCase {
    const char* what;
    float y;
    float dx;
    bool keepMoving;
    int expected;  // browsed rider afterwards, from rider 5
};

TEST_F(CharSelect, SwipesInTheMiddleBandBrowse) {
    // 1280x720: the band runs from 4/16 (180) to 11/16 (495) of the height.
    const SwipeCase cases[] = {
        {"40 pixels is too short", 300, -40, false, 5},
        {"50 pixels to the left: the next rider", 300, -50, false, 6},
        {"one swipe however far the finger goes on", 300, -50, true, 6},
        {"to the right: the previous rider", 300, 60, false, 4},
        {"starting in the lowest quarter", 170, -80, false, 5},
        {"starting above 11/16 of the height", 500, -80, false, 5},
    };
    openWith(kAllOwned, 0, 5);
    openPage();
    for (const SwipeCase& c : cases) {
        // An earlier case may have left rider 4 or 6 browsed, so each case first goes back to
        // rider 5, the one its expected value is counted from.
        tap("charselect/charbar/ch5");
        step(30);
        ASSERT_EQ(browsed(), 5);
        // In the keepMoving case the finger covers 150 pixels in three moves of 50, each long
        // enough to browse by itself, yet the rider may change just once until the finger is
        // lifted.
        swipe(640, c.y, c.dx, c.keepMoving);
        EXPECT_EQ(browsed(), c.expected) << c.what;
    }
}

TEST_F(CharSelect, KeysBrowseAndEscapeCloses) {
    openWith(kAllOwned, 0, 2);
    openPage();
    rt().input.pressKey(eng::Key::D);
    step(30);
    EXPECT_EQ(browsed(), 3);
    rt().input.pressKey(eng::Key::A);
    step(30);
    rt().input.pressKey(eng::Key::A);
    step(30);
    // D went from 2 to 3, then A twice from 3 to 1.
    EXPECT_EQ(browsed(), 1);
    rt().input.pressKey(eng::Key::Escape);
    step();
    EXPECT_EQ(values().pageState, UpMenuManager::kNoPage);
    EXPECT_FALSE(shown(ui("charselect")));
    // Closed, the keys leave the riders alone.
    rt().input.pressKey(eng::Key::D);
    step(30);
    // Two things hold at once here: browsing with the keys did not write the active rider, and the
    // D pressed after closing did not move the showcase on from rider 2.
    EXPECT_EQ(store.getInt("actcharid"), 2);
    EXPECT_EQ(showcaseRider()->localPosition().y, game::CharacterAnimManager::characterOffset(2).y);
}

TEST_F(CharSelect, BuyingWithEnoughCoinsTakesThePriceAndChoosesTheRider) {
    // The coins equal the price of rider 1 exactly, so this also covers the boundary: a purchase
    // that leaves 0 is allowed.
    openWith("", 12000, 0);  // an empty list: only the first rider owned
    openPage();
    tap("charselect/charbar/ch1");
    step(30);
    EXPECT_EQ(text(ui("charselect/pricebox/price/cnt")), "12,000");
    EXPECT_TRUE(shown(ui("charselect/pricebox/price/cnt")));
    EXPECT_FALSE(shown(ui("charselect/pricebox/price/sec")));

    tap("charselect/pricebox/price");
    EXPECT_EQ(store.getInt("gold"), 0);
    // The list is written out in full although it began empty. Rider 0, owned by rule under an
    // empty list, gets an explicit 1, because a list with entries is read literally.
    EXPECT_EQ(store.getString("statechars"), "1;1;0;0;0;0;0;0;0;0;0;0;");
    EXPECT_EQ(store.getInt("actcharid"), 1);
    EXPECT_EQ(text(ui("charselect/upper/gold/txt")), "0");
    EXPECT_EQ(text(ui("mainmenu/upper/uppi/gold/txt")), "0") << "the home counter follows";
    EXPECT_EQ(text(ui("charselect/pricebox/price/sec")), "SELECTED");
    EXPECT_TRUE(shown(ui("charselect/charbar/ch1/tick")));
    EXPECT_FALSE(shown(ui("charselect/charbar/ch0/tick")));
    // At 60 frames a second this is three quarters of a second, past the half-second delay. The
    // 130 frames that follow outlast the confetti.
    step(45);
    EXPECT_TRUE(shown(ui("charselect/cnft"))) << "confetti half a second later";
    step(130);
    EXPECT_FALSE(shown(ui("charselect/cnft")));
}

TEST_F(CharSelect, TooFewCoinsChangeNothing) {
    // One coin short of the 125,000 that rider 11 costs, the closest a refusal can come.
    openWith("1;0;0;0;0;0;0;0;0;0;0;0;", 124999, 0);
    openPage();
    tap("charselect/charbar/ch11");
    step(30);
    EXPECT_EQ(text(ui("charselect/pricebox/price/cnt")), "125,000");
    EXPECT_FLOAT_EQ(ui("charselect/pricebox/price/cnt")->localPosition().x, 110);
    tap("charselect/pricebox/price");
    EXPECT_EQ(store.getInt("gold"), 124999);
    EXPECT_EQ(store.getString("statechars"), "1;0;0;0;0;0;0;0;0;0;0;0;");
    EXPECT_EQ(store.getInt("actcharid"), 0);
    EXPECT_TRUE(shown(ui("charselect/wrnng")));
    // Looks at the last sound played, so it has to stay ahead of the next tap, which may add a
    // sound of its own.
    EXPECT_EQ(audio.history().back(), "ui/fail");
    // Pressing "price" on the active rider changes nothing either.
    tap("charselect/charbar/ch0");
    step(30);
    EXPECT_FALSE(shown(ui("charselect/wrnng")));
    tap("charselect/pricebox/price");
    EXPECT_EQ(store.getInt("actcharid"), 0);
    EXPECT_EQ(store.getInt("gold"), 124999);
}

TEST_F(CharSelect, ALockedRiderCannotBeChosenByAnyButton) {
    openWith("1;0;0;0;0;0;0;0;0;0;0;0;", 0, 0);
    openPage();
    // Each pass tries to buy twice with no coins. The first presses price on rider 3, presses its
    // icon again and repeats; the second presses price on rider 3, steps right to rider 4, also
    // locked, and tries there. The direct calls and messages reach the page without a touch having
    // to hit a button.
    for (const char* n : {"ch3", "rh"}) {
        tap(std::string("charselect/charbar/ch3"));
        step(30);
        carrier().PressedButton("price");
        eng::send(ui("charselect"), eng::Name("PressedButton"), eng::MessageArg{std::string(n)});
        step(30);
        carrier().PressedButton("price");
    }
    EXPECT_EQ(store.getInt("actcharid"), 0);
    EXPECT_EQ(store.getString("statechars"), "1;0;0;0;0;0;0;0;0;0;0;0;");
}

TEST_F(CharSelect, TheChosenRiderRidesTheNextRunAndStandsOnTheShowcase) {
    openWith(kAllOwned, 0, 0);
    openPage();
    tap("charselect/charbar/ch7");
    step(30);
    tap("charselect/pricebox/price");
    EXPECT_EQ(store.getInt("actcharid"), 7);
    const float seat7 = game::CharacterAnimManager::characterOffset(7).y;
    ASSERT_NE(seat7, game::CharacterAnimManager::characterOffset(0).y) << "pick a rider with a seat of its own";

    tap("charselect/card/cswex");
    step(30);
    EXPECT_FLOAT_EQ(showcaseRider()->localPosition().y, seat7);

    // Scene 1 is the run and scene 0 the home screen. The choice has to survive both loads, and
    // the scooter and rider are looked up again after each one.
    load(1);
    step(3);
    eng::GameObject* moto = rt().world.find("rider/h/v/s/chr/vhr/moto");
    ASSERT_NE(moto, nullptr);
    ASSERT_NE(riderOn(moto), nullptr);
    EXPECT_FLOAT_EQ(riderOn(moto)->localPosition().y, seat7);
    load(0);
    step(3);
    EXPECT_FLOAT_EQ(showcaseRider()->localPosition().y, seat7);
}

TEST_F(CharSelect, ClosingWhileBrowsingPutsTheOwnRiderBack) {
    openWith(kAllOwned, 0, 9);
    openPage();
    tap("charselect/charbar/ch11");
    step(30);
    EXPECT_FLOAT_EQ(showcaseRider()->localPosition().y, game::CharacterAnimManager::characterOffset(11).y);
    tap("charselect/card/cswex");
    step(30);
    EXPECT_FLOAT_EQ(showcaseRider()->localPosition().y, game::CharacterAnimManager::characterOffset(9).y);
    EXPECT_EQ(store.getInt("actcharid"), 9);
}

TEST_F(CharSelect, BoughtRidersSurviveAReloadOfTheScene) {
    openWith("", 20000, 0);
    openPage();
    tap("charselect/charbar/ch2");
    step(30);
    tap("charselect/pricebox/price");
    // Rider 2 costs 17,000: 20,000 less the price leaves 3,000.
    ASSERT_EQ(store.getInt("gold"), 3000);
    tap("charselect/card/cswex");
    step(30);
    reopenHome();
    step(kSettleFrames);
    openPage();
    EXPECT_EQ(browsed(), 2);
    EXPECT_EQ(text(ui("charselect/pricebox/price/sec")), "SELECTED");
    // The profile began with an empty list, under which rider 0 is owned by rule. The purchase
    // replaced it with a written list, so rider 0 would be locked after the reload if its 1 had
    // been left out.
    tap("charselect/charbar/ch0");
    step(30);
    EXPECT_TRUE(shown(ui("charselect/pricebox/price/sec"))) << "the first rider is still owned";
    tap("charselect/charbar/ch3");
    step(30);
    EXPECT_TRUE(shown(ui("charselect/pricebox/price/cnt"))) << "the fourth is still locked";
    EXPECT_EQ(text(ui("charselect/upper/gold/txt")), "3,000");
}

TEST(CharSelectStates, TheSavedListReadsAsTheProfileRulesSay) {
    struct Case {
        const char* saved;
        std::vector<int> owned;  // the first entries; the rest read 0
    } const cases[] = {
        {"", {1}},                            // empty: only the first rider
        {"1;1;1;1;1;1;1;1;1;1;1;1;", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"1;1;1", {1, 1}},                    // the last entry lost without its ';'
        {"1;x;1;;1 ;1;", {1, 0, 1, 0, 0, 1}}, // junk entries read 0
        {"junk", {}},                         // nothing closed by ';': nothing owned
        {"1;1;1;1;1;1;1;1;1;1;1;1;1;1;", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        // An entry counts when it is closed by ';' and is exactly "1". In "1;x;1;;1 ;1;" the
        // entries x, the empty one and "1 " with its space read 0, giving 1, 0, 1, 0, 0, 1.
        const std::vector<int> got = CarrierManager::readStates(c.saved);
        // The result has twelve entries whatever was saved: short lists are filled up with 0 and
        // the list of fourteen is cut. It is an assertion because the loop below indexes up to 11.
        ASSERT_EQ(got.size(), 12u) << c.saved;
        for (std::size_t i = 0; i < 12; ++i)
            EXPECT_EQ(got[i], i < c.owned.size() ? c.owned[i] : 0) << "'" << c.saved << "' entry " << i;
    }
    EXPECT_EQ(CarrierManager::priceOf(0), 0);
    EXPECT_EQ(CarrierManager::priceOf(1), 12000);
    EXPECT_EQ(CarrierManager::priceOf(11), 125000);
    // An index past the last rider costs 0, the same as the first rider, so a price of 0 does not
    // by itself mean that the rider exists.
    EXPECT_EQ(CarrierManager::priceOf(12), 0);
}

// ---- the rider models ---------------------------------------------------------

TEST_F(CharSelect, TheBrowsedRiderStandsIdleWavesWhenBrowsedAndChangesItsOutfit) {
    openWith("1;1;1;1;1;1;1;1;1;1;1;1;", 0);
    openPage();
    eng::GameObject* rider = showcaseRider();
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(stateOf(rider), "move") << "the page opens on the active rider, standing";
    // The second outfit of rider 0: the cap and shades instead of the helmet.
    eng::send(ui("charselect"), eng::Name("PressedButton"), eng::MessageArg{std::string("x3")});
    EXPECT_FALSE(shown(rider->find("seat/pose/body/torso/neck/helmet")));
    EXPECT_FALSE(shown(rider->find("seat/pose/body/torso/neck/visor")));
    EXPECT_TRUE(shown(rider->find("seat/pose/body/torso/neck/outfit2")));
    eng::send(ui("charselect"), eng::Name("PressedButton"), eng::MessageArg{std::string("x2")});
    EXPECT_TRUE(shown(rider->find("seat/pose/body/torso/neck/helmet")));
    EXPECT_FALSE(shown(rider->find("seat/pose/body/torso/neck/outfit2")));
    // Rider 1 has one outfit only.
    eng::send(ui("charselect"), eng::Name("PressedButton"), eng::MessageArg{std::string("ch1")});
    step(60);
    // Looked up again, since the earlier pointer was taken while rider 0 sat on the seat.
    rider = showcaseRider();
    EXPECT_EQ(rider->get<game::MainCharHead>()->clotheType, 0);
    eng::send(ui("charselect"), eng::Name("PressedButton"), eng::MessageArg{std::string("x3")});
    EXPECT_EQ(rider->get<game::MainCharHead>()->clotheType, 0);
    // A rider browsed to greets the player.
    EXPECT_EQ(stateOf(rider), "hand");
    // The select wave stays marked with 2 until the idle loop that plays it ends and EndIdle()
    // clears it.
    EXPECT_EQ(rider->get<game::MainCharHead>()->hndforslct, 2);
}

TEST_F(CharSelect, TheIdleLoopGlancesAndWavesInItsRound) {
    openWith("1;1;1;1;1;1;1;1;1;1;1;1;", 0);
    openPage();
    eng::GameObject* rider = showcaseRider();
    auto& head = *rider->get<game::MainCharHead>();
    const char* after[] = {"move", "lftf", "hand", "hand", "rhtf", "rhtf", "rhtf"};
    // The page has already run some frames, so the count is set by hand to start the round at a
    // known place.
    head.idleCount = 0;
    // EndIdle() is called directly and no frame is stepped in between, so each state is the one
    // the calls themselves leave. The seventh call brings the count back to 0.
    for (int loop = 0; loop < 7; ++loop) {
        SCOPED_TRACE(loop);
        head.EndIdle();
        EXPECT_EQ(stateOf(rider), after[loop]);
    }
    EXPECT_EQ(head.idleCount, 0) << "a round is six loops";
    // The loop that ends a select wave only clears it.
    head.hndforslct = 2;
    // The count starts at 1 and must still be 1 afterwards: a loop spent on the select wave is not
    // counted in the idle round.
    head.idleCount = 1;
    head.EndIdle();
    EXPECT_EQ(head.hndforslct, 0);
    EXPECT_EQ(head.idleCount, 1);
}

TEST_F(CharSelect, TheIconBarFillsInWithThePlayersRiderTicked) {
    openWith("1;1;1;1;1;1;1;1;1;1;1;1;", 0, 3);
    openPage();
    // Half a second after the page came in, then one icon after another.
    step(60);
    EXPECT_EQ(stateOf(ui("charselect/charbar/ch3")), "act");
    EXPECT_TRUE(shown(ui("charselect/charbar/ch3/tick")));
    for (int i : {0, 5, 11}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stateOf(ui("charselect/charbar/ch" + std::to_string(i))), "none");
        EXPECT_FALSE(shown(ui("charselect/charbar/ch" + std::to_string(i) + "/tick")));
    }
    // Checks the range of each icon's wait, from 0 to 0.1, and not an exact value.
    for (int i = 0; i < 12; ++i) {
        EXPECT_GE(game::CharSelectHead::iconWait(i), 0.0f);
        EXPECT_LE(game::CharSelectHead::iconWait(i), 0.1f);
    }
}

// The showcase lends its seat to the page: its turntable hides while the
// page is open, the rider sits in its own pose, and at the close the
// player's rider comes back in its first outfit.
TEST_F(CharSelect, TheShowcaseLendsItsSeatAndTakesThePlayersRiderBack) {
    openWith(kAllOwned, 0, 2);
    eng::GameObject* turntable = stage("showcase/part1");
    ASSERT_NE(turntable, nullptr);
    EXPECT_TRUE(shown(turntable));
    EXPECT_EQ(values().characterId, 2);
    const game::MenuScooter::Pose pose2 = game::MenuScooter::pose(2);
    EXPECT_FLOAT_EQ(showcaseRider()->localEuler().z, pose2.rotation.z);

    openPage();
    EXPECT_FALSE(shown(turntable));
    // Puts on the second outfit, clotheType 1, so that the check for 0 after closing shows the
    // outfit being reset and not merely left alone.
    eng::send(ui("charselect"), eng::Name("PressedButton"), eng::MessageArg{std::string("x3")});
    EXPECT_EQ(showcaseRider()->get<game::MainCharHead>()->clotheType, 1);
    tap("charselect/charbar/ch3");
    step(30);
    EXPECT_FLOAT_EQ(showcaseRider()->localEuler().z, game::MenuScooter::pose(3).rotation.z);
    EXPECT_NE(pose2.rotation.z, game::MenuScooter::pose(3).rotation.z) << "pick riders that lean apart";

    tap("charselect/card/cswex");
    step(60);
    EXPECT_TRUE(shown(turntable)) << "the camera's return shows the turntable again";
    eng::GameObject* rider = showcaseRider();
    EXPECT_FLOAT_EQ(rider->localEuler().z, pose2.rotation.z);
    EXPECT_EQ(rider->get<game::MainCharHead>()->clotheType, 0);
}

// Another scooter on show keeps the rider that sat on the old one.
TEST_F(CharSelect, TheShowcaseChangesItsScooterAndKeepsItsRider) {
    openWith(kAllOwned, 0, 5);
    auto* show = stage("showcase")->get<game::MenuScooter>();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->scid, 0);
    // The wanted scooter is set in the shared values first; the ChangeScooter message carries no
    // number of its own.
    values().scooterId = 2;
    eng::send(stage("showcase"), eng::Name("ChangeScooter"));
    step(2);
    EXPECT_EQ(show->scid, 2);
    // The new scooter has to answer to the same path, because showcaseRider() finds the seat
    // through showcase/moto.
    EXPECT_EQ(rt().world.find("stage/showcase/moto")->name(), "moto");
    ASSERT_NE(showcaseRider(), nullptr);
    EXPECT_EQ(show->achid, 5);
    EXPECT_FLOAT_EQ(showcaseRider()->localPosition().y, game::CharacterAnimManager::characterOffset(5).y);
    // Asking again for the rider on the seat changes nothing.
    eng::GameObject* before = showcaseRider();
    eng::send(stage("showcase"), eng::Name("ChangeChar"));
    // Compares the objects themselves: a new model of the same rider would look alike but fail
    // here.
    EXPECT_EQ(showcaseRider(), before);
}

// The outfit buttons come in once the page has: for a player's rider with a
// second outfit only.
TEST_F(CharSelect, TheOutfitButtonsComeInAfterThePageForRidersWithASecondOutfit) {
    for (const auto& [rider, outfit] : {std::pair{4, true}, std::pair{1, false}}) {
        SCOPED_TRACE(rider);
        openWith(kAllOwned, 0, rider);
        // The steps of openPage() are written out because its 20 frames would run past the moment
        // when the outfit buttons must still be hidden.
        rt().input.setScreenSize(1280, 720);
        tap("mainmenu/downer/celect");
        step(2);
        EXPECT_FALSE(shown(ui("charselect/clothes"))) << "not while the page comes in";
        step(30);
        EXPECT_EQ(shown(ui("charselect/clothes")), outfit);
        // Ends this session so that the next pass can start the home screen with another active
        // rider.
        session.reset();
    }
}

}  // namespace
