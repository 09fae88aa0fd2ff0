// The scooter scene: the shown scooter's name and price, buying with enough
// and too few coins (one transaction for the coins, the scooter and the
// choice), choosing, the scooters that cannot be bought, the row's slides by
// keys and swipes, its texts in the player's language, its ways out, and
// the next run riding the chosen scooter.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene3d/shape.h"
#include "engine/ui/ui_system.h"
#include "game/menus/scooters/select_scene_manager.h"
#include "tests/support/session_fixture.h"

namespace {

using game::SelectSceneManager;

// Plays the scooter scene through its buttons, keys and touches, then checks both what the screen
// shows and what the store holds. Tests put coins, owned scooters (scs1, scs2), the choice (scoud)
// or the language into the store first, then call open(), which starts scene 2 on it. Browsing
// moves the row and changes the name and price, while scoud changes only when the price button is
// pressed. Where a test needs a second start it drops the session and opens again, and the store
// carries the state over.
class ScooterScene : public lrtest::SessionFixture {
protected:
    void SetUp() override { store.setInt("kvbirth", 1); }
    void open() {
        startSession(2);
        step(3);
    }
    eng::GameObject* ui(const std::string& path) {
        eng::GameObject* o = rt().world.findRoot("canvas")->find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    eng::GameObject* row() { return rt().world.findRoot("chooster"); }
    SelectSceneManager& slider() { return *row()->get<SelectSceneManager>(); }
    // The button is pressed directly, not through a touch at its position, so this works even for
    // a button that something covers; the layout tests below check positions instead. The one step
    // lets the scene react before the test looks.
    void press(const std::string& path) {
        ui(path)->get<eng::Button>()->press();
        step();
    }
    std::string name() { return text(ui("left/name")); }
    std::string price() { return text(ui("left/price/txt")); }
    // The row's next slide, asked for by the right arrow key, run to its end.
    void next() {
        // The key only starts the slide. The 24 frames let it finish, so that the next key or
        // check meets a row at rest.
        rt().input.pressKey(eng::Key::D);
        step(24);
    }
};

TEST_F(ScooterScene, BuyingWithEnoughCoinsTakesThemAndChoosesTheScooterTooFewChangeNothing) {
    // One coin short of the 15000 price, so this checks the very edge: the coins, the ownership
    // and the choice must all stay as they were.
    store.setInt("gold", 14999);
    open();
    EXPECT_EQ(name(), "FIRE DRAGON");
    EXPECT_EQ(price(), "Selected");
    next();
    EXPECT_EQ(name(), "SWEETY GIRL");
    EXPECT_EQ(price(), "15000");
    press("left/price");
    EXPECT_EQ(store.getInt("gold"), 14999);
    EXPECT_EQ(store.getInt("scs1"), 0);
    EXPECT_EQ(store.getInt("scoud"), 0);
    EXPECT_TRUE(shown(ui("left/wrnng"))) << "the notice says why";
    EXPECT_EQ(text(ui("left/wrnng/txt")), "Not enough coins!");

    // Dropping the session and opening again gives a scene that starts with exactly the price:
    // 15000 - 15000 leaves 0, which must be enough.
    session.reset();
    store.setInt("gold", 15000);
    open();
    next();
    press("left/price");
    EXPECT_EQ(store.getInt("gold"), 0);
    EXPECT_EQ(store.getInt("scs1"), 1);
    EXPECT_EQ(store.getInt("scoud"), 1);
    EXPECT_EQ(price(), "Selected");
    EXPECT_EQ(text(ui("ups/gld/txt")), "0");
    EXPECT_FALSE(shown(ui("left/wrnng")));
    // Looking at another scooter must not choose it: scooter 1 stays in use, so scooter 0 offers
    // Select until its price button is pressed.
    press("sel/0");
    EXPECT_EQ(name(), "FIRE DRAGON");
    EXPECT_EQ(price(), "Select") << "the scooter that was in use";
    // An owned scooter is chosen without coins.
    press("left/price");
    EXPECT_EQ(store.getInt("scoud"), 0);
    press("sel/1");
    EXPECT_EQ(price(), "Select");
    press("left/price");
    EXPECT_EQ(store.getInt("scoud"), 1);
    // Both choices since the purchase were made with no coins left, so a second charge could not
    // have gone through unnoticed.
    EXPECT_EQ(store.getInt("gold"), 0);
}

// The not-enough-coins notice is read in full on both screen shapes: no
// button or text of the scene lies over it.
TEST_F(ScooterScene, TheNotEnoughCoinsNoticeLiesClearOfTheOtherButtons) {
    // Far below the second scooter's price, so pressing the price button brings up the notice.
    store.setInt("gold", 10);
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        open();
        rt().input.setScreenSize(w, h);
        next();
        press("left/price");
        eng::GameObject* notice = ui("left/wrnng");
        ASSERT_TRUE(shown(notice));
        const eng::Rect n = rt().ui.rectOf(*notice, w, h);
        EXPECT_TRUE(n.x >= 0 && n.y >= 0 && n.x + n.w <= w && n.y + n.h <= h) << "the notice is on the screen";
        std::vector<eng::UiItem> items;
        rt().ui.layout(rt().world, w, h, items);
        int checked = 0;
        for (const eng::UiItem& item : items) {
            const std::string path = item.object->path();
            // The notice's own parts naturally lie on it, and canvas/left is the object that
            // contains it, so neither counts as covering it.
            if (path.rfind("canvas/left/wrnng", 0) == 0 || path == "canvas/left") continue;
            const auto* t = item.object->get<eng::Text>();
            // Plain pictures and empty texts may lie behind the notice; only buttons and visible
            // words count.
            if (!item.object->get<eng::Button>() && !(t && !t->text.empty())) continue;
            ++checked;
            const eng::Rect& r = item.rect;
            // The shared width and height of the two rectangles; they overlap only if both are
            // above zero. A button from 300 to 400 beside a notice from 100 to 300 gives 300 - 300
            // = 0, so touching edges pass.
            const float across = std::min(r.x + r.w, n.x + n.w) - std::max(r.x, n.x);
            const float down = std::min(r.y + r.h, n.y + n.h) - std::max(r.y, n.y);
            EXPECT_FALSE(across > 0 && down > 0) << path << " lies over the notice";
        }
        // Without this an empty layout would pass, as there would be nothing to overlap.
        EXPECT_GT(checked, 10) << "the scene's buttons and texts were laid out";
        session.reset();
    }
}

TEST_F(ScooterScene, TheScootersStillToComeCannotBeBought) {
    // Four times the 250000 shown below, so a refusal can't come from a lack of coins.
    store.setInt("gold", 1000000);
    open();
    for (const char* k : {"4", "5", "6"}) {
        press(std::string("sel/") + k);
        EXPECT_EQ(name(), "?");
        press("left/price");
    }
    // The price of the last dot pressed, sel/6.
    EXPECT_EQ(price(), "250000");
    EXPECT_EQ(store.getInt("gold"), 1000000);
    EXPECT_EQ(store.getInt("scoud"), 0);
}

// The price button: a price stands beside its coin, clear of it; Selected
// and Select, without the coin, stand in the button's middle.
TEST_F(ScooterScene, ThePriceButtonCentresItsWordAndKeepsAPriceClearOfTheCoin) {
    store.setInt("scs1", 1);  // the second scooter owned: Select
    open();
    // Rectangles are asked for at one fixed screen size, so the positions compared below belong to
    // the same layout.
    const auto rect = [&](const char* path) { return rt().ui.rectOf(*ui(path), 1280, 720); };
    const auto middle = [](const eng::Rect& r) { return r.x + r.w / 2; };
    // The first dot comes again after the one with a price, so the word has to return to the
    // middle once the coin has been shown and hidden.
    const struct {
        const char* dot;
        const char* text;
        bool coin;
    } cases[] = {{"sel/0", "Selected", false}, {"sel/1", "Select", false}, {"sel/2", "60000", true}, {"sel/0", "Selected", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dot);
        press(c.dot);
        ASSERT_EQ(price(), c.text);
        EXPECT_EQ(shown(ui("left/price/coin")), c.coin);
        const eng::Rect button = rect("left/price"), txt = rect("left/price/txt");
        if (c.coin) {
            EXPECT_GE(txt.x, rect("left/price/coin").x + rect("left/price/coin").w) << "the price clears the coin";
        } else {
            EXPECT_NEAR(middle(txt), middle(button), 1) << "the word stands in the middle";
        }
    }
}

TEST_F(ScooterScene, TwoQuickSlidesEndExactlyTwoModelsAwayOneAfterTheOther) {
    open();
    rt().input.pressKey(eng::Key::D);
    step();
    step(5);
    // Six frames into the first slide, which next() gives 24, so this key arrives while the row is
    // still moving.
    rt().input.pressKey(eng::Key::D);  // while the first slide runs
    step();
    EXPECT_EQ(slider().characterId, 1) << "the second waits";
    step(60);
    EXPECT_EQ(slider().characterId, 2);
    EXPECT_EQ(name(), "RAPPER");
    // Two models at 20 each along both axes. The comparison is exact, so a slide that stops
    // slightly short or drifts a little fails.
    EXPECT_EQ(row()->localPosition().x, 40.0f);
    EXPECT_EQ(row()->localPosition().z, 40.0f);
    EXPECT_TRUE(shown(row()->child("Ces2")));
    EXPECT_FALSE(shown(row()->child("Ces1"))) << "the model it came from hides";
    // Back past the first: the row stops at scooter 0.
    for (int i = 0; i < 4; ++i) {
        // Four presses from scooter 2: two bring the row to scooter 0, and the other two must do
        // nothing.
        rt().input.pressKey(eng::Key::A);
        step(24);
    }
    EXPECT_EQ(slider().characterId, 0);
    EXPECT_EQ(row()->localPosition().x, 0.0f);
}

TEST_F(ScooterScene, AHorizontalSwipeMovesTheRowAVerticalOneDoesNot) {
    open();
    eng::InputState& in = rt().input;
    const float h = static_cast<float>(in.screenHeight());
    in.touchBegin(0, {700, h / 2});
    step();
    // 60 down the axis against 10 across, and still within the middle third (at a height of 720,
    // 360 + 60 = 420 lies between 240 and 480), so it is the direction that rules it out, not the
    // place.
    in.touchMove(0, {690, h / 2 + 60});  // mostly up
    step();
    in.touchEnd(0, {690, h / 2 + 60});
    // Long enough for a slide to finish, so a wrongly started one would show in characterId.
    step(30);
    EXPECT_EQ(slider().characterId, 0);
    in.touchBegin(0, {700, h / 2});
    step();
    in.touchMove(0, {640, h / 2});  // to the left: the next scooter
    step();
    // Now 140 from where the touch began, well over twice the 60 that was enough, yet the row may
    // move by only one scooter.
    in.touchMove(0, {560, h / 2});  // the same touch counts once
    step();
    in.touchEnd(0, {560, h / 2});
    step(30);
    EXPECT_EQ(slider().characterId, 1);
    // Outside the middle third of the screen nothing moves.
    in.touchBegin(0, {700, h / 6});
    step();
    in.touchMove(0, {640, h / 6});
    step();
    in.touchEnd(0, {640, h / 6});
    step(30);
    EXPECT_EQ(slider().characterId, 1);
}

TEST_F(ScooterScene, TextsFollowTheLanguage) {
    const struct {
        int lan;
        const char* home;
        const char* boosts;
        const char* selected;
    } cases[] = {{0, "Home", "Boosts", "Selected"}, {1, "Ana Menü", "Güçlendiriciler", "Seçildi"},
                 {7, "ホーム", "ブースト", "選択中"},  {9, "Home", "Boosts", "Selected"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lan);
        // Set before open(), so each session starts in its language. The last case, 9, expects the
        // same English texts as 0.
        store.setInt("lan", c.lan);
        open();
        EXPECT_EQ(text(ui("downs/home/txt")), c.home);
        EXPECT_EQ(text(ui("downs/boost/txt")), c.boosts);
        EXPECT_EQ(price(), c.selected);
        session.reset();
    }
}

TEST_F(ScooterScene, ItsButtonsLeadHomeAndToTheShopScene) {
    open();
    // Starts at the other value, so the 0 below proves that the button wrote it.
    store.setInt("shoppage", 1);
    press("downs/boost");
    EXPECT_EQ(rt().sceneIndex(), 3);
    EXPECT_EQ(store.getInt("shoppage"), 0) << "Boosts opens the boosters page";
    // Back to the scooter scene, since each way out has to be tried from there.
    rt().requestScene(2);
    step();
    press("ups/gld/plus");
    EXPECT_EQ(rt().sceneIndex(), 3);
    EXPECT_EQ(store.getInt("shoppage"), 1);
    rt().requestScene(2);
    step();
    press("downs/home");
    EXPECT_EQ(rt().sceneIndex(), 0);
    rt().requestScene(2);
    step();
    rt().input.pressKey(eng::Key::Escape);
    step();
    EXPECT_EQ(rt().sceneIndex(), 0);
}

TEST_F(ScooterScene, TheNextRunRidesTheChosenScooter) {
    // Exactly the price of the third scooter, so the purchase goes through and also makes it the
    // chosen one.
    store.setInt("gold", 60000);
    open();
    press("sel/2");
    press("left/price");
    ASSERT_EQ(store.getInt("scoud"), 2);
    rt().requestScene(1);
    step(3);
    eng::GameObject* moto = rt().world.find("rider/h/v/s/chr/vhr/moto");
    ASSERT_NE(moto, nullptr);
    // The hull's colour tells the models apart. A missing model or hull gives the default colour
    // instead of a crash.
    const auto colourOf = [](const eng::GameObject* model) {
        const eng::GameObject* hull = model ? model->find("frame/hull") : nullptr;
        const auto* shape = hull ? hull->get<eng::Shape>() : nullptr;
        return shape ? shape->color : eng::Color{};
    };
    const eng::GameObject* chosen = rt().resources.prefab("kvmoto/mo2");
    const eng::GameObject* first = rt().resources.prefab("kvmoto/mo0");
    ASSERT_TRUE(chosen && first);
    EXPECT_EQ(colourOf(moto), colourOf(chosen));
    // Matching the chosen model alone would not be enough: if both prefabs had the same colour, or
    // no hull at all, a run with the wrong scooter would pass too.
    EXPECT_NE(colourOf(moto), colourOf(first));
}

// The pizza shop behind the turntable parks the scooter in use at its door
// and blinks its arrows in turn; a scooter that reaches the centre greets
// the player (its figure plays "anim1").
TEST_F(ScooterScene, TheShopParksTheScooterInUseAndTheCentreScooterGreets) {
    // Scooter 2 is in use and owned, so the shop can't pass by simply parking the first one.
    store.setInt("scoud", 2);
    store.setInt("scs2", 1);
    open();
    eng::GameObject* shop = rt().world.findRoot("pizzastore");
    ASSERT_NE(shop, nullptr);
    EXPECT_NE(shop->child("mo2"), nullptr) << "the scooter in use stands at the door";
    EXPECT_EQ(shop->child("mo0"), nullptr);
    eng::GameObject* left = shop->find("front/sign/l");
    eng::GameObject* right = shop->find("front/sign/r");
    bool sawLeft = false, sawRight = false;
    for (int i = 0; i < 90; ++i) {
        step();
        // The two must differ in each frame, so both lit and both dark fail alike; the flags then
        // make sure that each arrow had its turn.
        EXPECT_NE(shown(left), shown(right)) << "one arrow at a time, frame " << i;
        sawLeft = sawLeft || shown(left);
        sawRight = sawRight || shown(right);
    }
    EXPECT_TRUE(sawLeft && sawRight);

    // The row starts at the scooter in use, 2, so one step back brings scooter 1 to the centre.
    rt().input.pressKey(eng::Key::A);
    step(22);
    eng::GameObject* ces1 = row()->child("Ces1");
    EXPECT_EQ(stateOf(ces1), "anim1") << "scooter 1 greets as it arrives";
    rt().input.pressKey(eng::Key::A);
    step(24);
    rt().input.pressKey(eng::Key::D);
    step(24);
    rt().input.pressKey(eng::Key::D);
    step(24);
    // From 1 the row went to 0, back to 1 and on to 2, and now leaves for 3. Ten frames in,
    // characterId is already 3 while scooter 2 still plays the greeting from its own arrival.
    rt().input.pressKey(eng::Key::D);
    step(10);
    EXPECT_EQ(slider().characterId, 3);
    EXPECT_EQ(stateOf(row()->child("Ces2")), "anim1") << "scooter 2 greeted on the way";
}

}  // namespace
