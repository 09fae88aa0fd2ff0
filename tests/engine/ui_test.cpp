// Canvas layout, button hit tests and touch handling, and the UI data checks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/data/document.h"
#include "engine/data/scene_builder.h"
#include "engine/runtime.h"
#include "engine/store/memory_store.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_elements.h"
#include "engine/ui/ui_system.h"

namespace uitest {
namespace {

using eng::GameObject;
using eng::Rect;
using eng::Vec2;

// What a menu screen answers: counts each operation and keeps its argument.
class Menu : public eng::ComponentOf<Menu> {
public:
    // The name scene data uses for this component, as in the "Menu" lines of the UiDataTest
    // scenes.
    static constexpr const char* kClassName = "Menu";
    // A button's op is looked up among these names. The three signatures take nothing, an integer
    // and a text, which lets the data tests pair each kind with a wrong argument.
    static void describe(eng::ClassBuilder<Menu>& b) {
        b.message<&Menu::Open>("Open");
        b.message<&Menu::Lane>("Lane");
        b.message<&Menu::Shop>("Shop");
    }
    std::vector<std::string> calls;
    void Open() { calls.push_back("Open"); }
    void Lane(int n) { calls.push_back("Lane " + std::to_string(n)); }
    void Shop(const std::string& item) { calls.push_back("Shop " + item); }
};

class UiTest : public ::testing::Test {
protected:
    // Menu has to be registered before a scene text can name it, so it is done here ahead of any
    // test body.
    UiTest() : rt_(config()) { rt_.registry.add<Menu>(); }
    eng::RuntimeConfig config() {
        eng::RuntimeConfig c;
        // The runtime gets only a pointer, so the store must exist before it and outlive it.
        c.store = &store_;
        return c;
    }

    // Lower orders are drawn first, so a canvas with a higher one lies on top and gets touches
    // first.
    GameObject* canvas(const std::string& name, int order = 0) {
        GameObject* o = rt_.world.create(name);
        o->add<eng::Canvas>()->order = order;
        return o;
    }
    // A UI object with a rect: anchors, pivot and size as the data writes them.
    GameObject* rect(GameObject* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                     Vec2 size, Vec2 pos = {}) {
        GameObject* o = rt_.world.create(name, parent);
        eng::UiRect* r = o->add<eng::UiRect>();
        r->anchorMin = anchorMin;
        r->anchorMax = anchorMax;
        r->pivot = pivot;
        r->size = size;
        o->setLocalPosition({pos.x, pos.y, 0});
        return o;
    }
    // A centred square button sending Open to its own Menu.
    eng::Button* button(GameObject* parent, const std::string& name, Vec2 pos, float side = 100) {
        // Anchored at the parent's centre, so `pos` is the offset from there: {-200, 0} on a
        // 1280x720 canvas puts the centre at {440, 360} and the button over 390..490 x 310..410.
        GameObject* o = rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {side, side}, pos);
        o->add<Menu>();
        eng::Button* b = o->add<eng::Button>();
        b->op = "Open";
        return b;
    }
    // Reads the Menu on the button's own object, so it only suits buttons made by button(), which
    // adds one there.
    static std::vector<std::string> calls(const eng::Button* b) { return b->object().get<Menu>()->calls; }

    // Paths of the laid-out items from back to front, so a test can compare the whole order at
    // once.
    std::vector<std::string> drawOrder(int w, int h) {
        std::vector<eng::UiItem> items;
        rt_.ui.layout(rt_.world, w, h, items);
        std::vector<std::string> names;
        for (const eng::UiItem& i : items) names.push_back(i.object->path());
        return names;
    }

    // Declared before rt_ so that it is built first and destroyed last; config() hands its address
    // to the runtime.
    eng::MemoryStore store_;
    eng::Runtime rt_;
};

void expectRect(const Rect& got, const Rect& want, const std::string& what) {
    // An absolute tolerance in pixels, since the values come out of float products of scales and
    // offsets.
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    EXPECT_NEAR(got.w, want.w, 1e-3) << what;
    EXPECT_NEAR(got.h, want.h, 1e-3) << what;
}

// 1920x1080 scales the 1280x720 canvas by 1.5. 1440x1080 scales it by 1.125
// (the width decides), so there the canvas is 1280x960 units and anything
// stretched vertically grows.
TEST_F(UiTest, RectsFollowAnchorsPivotsScaleAndParentsOnTwoScreens) {
    GameObject* hud = canvas("hud");
    struct Case {
        std::string name;
        // A function rather than an object, so each case is built only when the loop reaches it.
        // Earlier objects stay on the canvas, which is why the loop searches the layout for its
        // own.
        std::function<GameObject*()> make;
        Rect wide;  // at 1920x1080
        Rect tall;  // at 1440x1080
        // The scale the layout gives the item, with the object's own scale in it: the case scaled
        // by 2 across and 0.5 up expects 1.5 x 0.5 = 0.75.
        float wideScale;
    };
    const std::vector<Case> cases = {
        {"centred", [&] { return rect(hud, "centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}); },
         {810, 465, 300, 150}, {607.5f, 483.75f, 225, 112.5f}, 1.5f},
        {"top right corner, offset inwards",
         [&] { return rect(hud, "corner", {1, 1}, {1, 1}, {1, 1}, {300, 80}, {-20, -10}); },
         {1440, 945, 450, 120}, {1080, 978.75f, 337.5f, 90}, 1.5f},
        {"whole screen", [&] { return rect(hud, "full", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}); },
         {0, 0, 1920, 1080}, {0, 0, 1440, 1080}, 1.5f},
        {"left column, full height less margins",
         [&] { return rect(hud, "column", {0, 0}, {0, 1}, {0, .5f}, {100, -20}); },
         {0, 15, 150, 1050}, {0, 11.25f, 112.5f, 1057.5f}, 1.5f},
        {"scaled around a corner pivot",
         [&] {
             // With the pivot at the bottom left, that corner stays on the screen's centre (960,
             // 540) and the rect grows away from it: 200 x 2 x 1.5 = 600 wide and 100 x 0.5 x 1.5
             // = 75 high.
             GameObject* o = rect(hud, "scaled", {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100});
             o->setLocalScale({2, 0.5f, 1});
             return o;
         },
         {960, 540, 600, 75}, {720, 540, 450, 56.25f}, 0.75f},
        {"child at the top left of a moved, half-scaled panel",
         [&] {
             // At half scale the panel covers 200x100 units around (740, 360), so its top left is
             // (640, 410). The badge's offset is halved too, putting its top left at (645, 405)
             // and its 50x25 units at y 380; times 1.5 that is 967.5, 570, 75, 37.5.
             GameObject* panel = rect(hud, "panel", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {400, 200}, {100, 0});
             panel->setLocalScale({0.5f, 0.5f, 1});
             return rect(panel, "badge", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -10});
         },
         {967.5f, 570, 75, 37.5f}, {725.625f, 562.5f, 56.25f, 28.125f}, 0.75f},
        {"child of a group without a rect, in the bottom right corner",
         [&] {
             // The group has no UiRect, so its child is anchored to the canvas behind it: (1280 -
             // 50) x 1.5 = 1845.
             GameObject* group = rt_.world.create("group", hud);
             return rect(group, "tip", {1, 0}, {1, 0}, {1, 0}, {50, 50});
         },
         {1845, 0, 75, 75}, {1383.75f, 0, 56.25f, 56.25f}, 1.5f},
    };
    for (const Case& c : cases) {
        GameObject* o = c.make();
        // Gives the object something to draw; a bare UiRect would not appear in the layout
        // searched below.
        o->add<eng::Image>();
        expectRect(rt_.ui.rectOf(*o, 1920, 1080), c.wide, c.name + " at 1920x1080");
        expectRect(rt_.ui.rectOf(*o, 1440, 1080), c.tall, c.name + " at 1440x1080");

        // The list the renderer draws from agrees with rectOf.
        std::vector<eng::UiItem> items;
        rt_.ui.layout(rt_.world, 1920, 1080, items);
        const eng::UiItem* item = nullptr;
        for (const eng::UiItem& i : items)
            if (i.object == o) item = &i;
        ASSERT_NE(item, nullptr) << c.name;
        expectRect(item->rect, c.wide, c.name + " in the layout");
        EXPECT_FLOAT_EQ(item->scale, c.wideScale) << c.name;
    }
}

// A UiRect alone is not enough for a place on screen: with no canvas above it there is nothing to
// scale or anchor to, and the result has no size.
TEST_F(UiTest, RectOfAnObjectOutsideCanvasesIsEmpty) {
    GameObject* loose = rt_.world.create("loose");
    loose->add<eng::UiRect>();
    const Rect r = rt_.ui.rectOf(*loose, 1280, 720);
    EXPECT_EQ(r.w, 0);
    EXPECT_EQ(r.h, 0);
}

TEST_F(UiTest, LayoutListsCanvasesByOrderThenSceneOrderParentsFirst) {
    // Created first but with the higher order, so a list in plain creation order would fail.
    GameObject* popup = canvas("popup", 5);
    rect(popup, "dialog", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 10})->add<eng::Image>();
    GameObject* hud = canvas("hud", 0);
    GameObject* bar = rect(hud, "bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 80});
    bar->add<eng::Image>();
    rect(bar, "score", {1, 1}, {1, 1}, {1, 1}, {200, 60})->add<eng::Text>();
    GameObject* spacer = rect(bar, "spacer", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0});  // places, never drawn
    rect(spacer, "coins", {0, 0}, {0, 0}, {0, 0}, {60, 60})->add<eng::Image>();
    GameObject* hidden = rect(hud, "hidden", {0, 0}, {0, 0}, {0, 0}, {5, 5});
    hidden->add<eng::Image>();
    rect(hidden, "inside", {0, 0}, {0, 0}, {0, 0}, {5, 5})->add<eng::Image>();
    // Switches off the parent only; "inside" stays active itself and must still drop out with it.
    hidden->setActive(false);
    // Here the image component is disabled while its object stays active, the other way to be left
    // out.
    rect(hud, "off", {0, 0}, {0, 0}, {0, 0}, {5, 5})->add<eng::Image>()->setEnabled(false);
    // Has the same order as the hud, so the tie is settled by scene order and it comes after the
    // hud's items.
    GameObject* toast = canvas("toast", 0);
    rect(toast, "msg", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 10})->add<eng::Text>();
    // A canvas inside another is a screen of its own, drawn by its order.
    GameObject* inner = rt_.world.create("overlay", bar);
    inner->add<eng::Canvas>()->order = 9;
    inner->add<eng::Image>();
    GameObject* shut = canvas("shut", 1);
    rect(shut, "never", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 10})->add<eng::Image>();
    // If drawn, order 1 would put it between the toast and the popup. Disabling the Canvas
    // component must take its children out as well.
    shut->get<eng::Canvas>()->setEnabled(false);

    EXPECT_EQ(drawOrder(1280, 720),
              (std::vector<std::string>{"hud/bar", "hud/bar/score", "hud/bar/spacer/coins", "toast/msg",
                                        "popup/dialog", "hud/bar/overlay"}));
    // Its parent "bar" is only 80 units high, so a nested canvas laid out like an ordinary child
    // would fail here.
    expectRect(rt_.ui.rectOf(*inner, 1280, 720), {0, 0, 1280, 720}, "the nested canvas fills the screen");
}

TEST_F(UiTest, HitTestPicksTheTopmostPressableButton) {
    // Created first but on the higher canvas, so on top of everything.
    GameObject* popup = canvas("popup", 1);
    eng::Button* onTop = button(popup, "ok", {300, 0});
    GameObject* hud = canvas("hud", 0);
    eng::Button* under = button(hud, "under", {0, 0});
    // Covers x 610..710 while `under` covers 590..690, so the centre at 640 lies on both.
    eng::Button* over = button(hud, "over", {20, 0});  // later sibling: drawn over `under`
    eng::Button* low = button(hud, "low", {300, 0});
    const Vec2 centre{640, 360};
    const Vec2 right{940, 360};

    EXPECT_EQ(rt_.ui.hitTest(rt_.world, centre, 1280, 720), over);
    EXPECT_EQ(rt_.ui.hitTest(rt_.world, right, 1280, 720), onTop);
    EXPECT_EQ(rt_.ui.hitTest(rt_.world, {20, 20}, 1280, 720), nullptr);

    // Each way of switching `over` off is undone before the next is tried, so each answer has one
    // cause. The last stays in force, which is fine for the checks after it, as they aim at `low`.
    over->interactable = false;
    EXPECT_EQ(rt_.ui.hitTest(rt_.world, centre, 1280, 720), under) << "not interactable";
    over->interactable = true;
    over->setEnabled(false);
    EXPECT_EQ(rt_.ui.hitTest(rt_.world, centre, 1280, 720), under) << "disabled";
    over->setEnabled(true);
    over->object().setActive(false);
    EXPECT_EQ(rt_.ui.hitTest(rt_.world, centre, 1280, 720), under) << "inactive";
    // Uncovers `low`, which sits at the same spot on the lower canvas.
    popup->setActive(false);
    EXPECT_EQ(rt_.ui.hitTest(rt_.world, right, 1280, 720), low) << "its canvas is hidden";
    // Pixels, not canvas units: on a 1.5x screen the same button sits further right.
    EXPECT_EQ(rt_.ui.hitTest(rt_.world, {1410, 540}, 1920, 1080), low);
    // The same pixel now means (626.7, 240) units, which is below the row of buttons at 310..410.
    EXPECT_EQ(rt_.ui.hitTest(rt_.world, right, 1920, 1080), nullptr);
}

// Calls press() directly on objects without a canvas or rect, so only the choice of target and
// argument is tested, apart from layout and touches.
TEST_F(UiTest, PressSendsTheOperationWithItsArgument) {
    GameObject* menu = rt_.world.create("menu");
    Menu* target = menu->add<Menu>();
    GameObject* b = rt_.world.create("b");
    Menu* own = b->add<Menu>();
    eng::Button* button = b->add<eng::Button>();

    button->op = "Open";
    button->press();
    EXPECT_EQ(own->calls, std::vector<std::string>{"Open"}) << "no target: its own object";

    button->target = menu;
    button->op = "Shop";
    button->arg = "magnet";
    // The target now differs from the button's object, which also has a Menu; sending to the wrong
    // one would leave "Shop magnet" out of the target's list.
    button->press();
    button->op = "Lane";
    // `arg` still holds "magnet" at this point, so both arguments are set and the choice between
    // them is seen.
    button->intArg = 0;  // the integer wins over the text, even zero
    button->press();
    EXPECT_EQ(target->calls, (std::vector<std::string>{"Shop magnet", "Lane 0"}));

    button->interactable = false;
    button->press();
    button->interactable = true;
    b->setActive(false);
    button->press();
    // Two presses were tried, one with the button not interactable and one with its object
    // inactive; neither may add to the two calls made before.
    EXPECT_EQ(target->calls.size(), 2u) << "a non-interactable or hidden button does nothing";

    b->setActive(true);
    // From here only `own` is checked, since the target's Menu goes with its object.
    rt_.world.destroy(menu);
    rt_.step();
    button->press();
    // Still the single "Open" from the start: an unset target falls back to the button's own
    // object, a lost one must not.
    EXPECT_EQ(own->calls.size(), 1u) << "a deleted target is nobody, not the button itself";
}

TEST_F(UiTest, TouchesPressOnlyWhereTheyBeganAndEnded) {
    GameObject* hud = canvas("hud");
    eng::Button* play = button(hud, "play", {-200, 0});
    eng::Button* shop = button(hud, "shop", {200, 0});
    // Pixels that match the buttons' centres while the screen is 1280x720: 640 - 200 = 440 and 640
    // + 200 = 840.
    const Vec2 onPlay{440, 360};
    const Vec2 onShop{840, 360};
    const Vec2 nowhere{640, 700};

    // A tap within one frame.
    rt_.input.touchBegin(1, onPlay);
    // Both ends of the touch arrive before the next step, so input that looked only at the fingers
    // still down at a frame would miss the tap.
    rt_.input.touchEnd(1, onPlay);
    rt_.step();
    EXPECT_EQ(calls(play).size(), 1u);

    // Held over frames, pressed only when it lifts.
    rt_.input.touchBegin(2, onShop);
    rt_.step();
    rt_.input.touchMove(2, nowhere);
    rt_.step();
    // The finger has left the button but is still down: nothing is sent yet, and the touch is not
    // given up either.
    EXPECT_TRUE(calls(shop).empty());
    rt_.input.touchMove(2, onShop);
    // Coming back before lifting counts as a press, since only where the touch began and ended
    // matters.
    rt_.input.touchEnd(2, onShop);
    rt_.step();
    EXPECT_EQ(calls(shop).size(), 1u);

    // Swipes between buttons, or onto one, press nothing.
    rt_.input.touchBegin(3, onPlay);
    rt_.step();
    rt_.input.touchEnd(3, onShop);
    rt_.step();
    rt_.input.touchBegin(4, nowhere);
    rt_.step();
    rt_.input.touchEnd(4, onPlay);
    rt_.step();
    // A cancelled touch presses nothing.
    rt_.input.touchBegin(5, onPlay);
    rt_.step();
    rt_.input.touchCancel(5);
    rt_.step();
    // Both counts are still the 1 from the first two touches, so the two swipes and the cancelled
    // touch added nothing.
    EXPECT_EQ(calls(play).size(), 1u);
    EXPECT_EQ(calls(shop).size(), 1u);
}

TEST_F(UiTest, TwoFingersAreTrackedApart) {
    GameObject* hud = canvas("hud");
    eng::Button* left = button(hud, "left", {-200, 0});
    eng::Button* right = button(hud, "right", {200, 0});
    rt_.input.setScreenSize(1920, 1080);  // 1.5x: pixels differ from canvas units
    // The centres in canvas units times 1.5: (440, 360) becomes (660, 540), and (840, 360) becomes
    // (1260, 540).
    const Vec2 onLeft{660, 540};
    const Vec2 onRight{1260, 540};

    rt_.input.touchBegin(7, onLeft);
    rt_.input.touchBegin(8, onRight);
    rt_.step();
    // The second finger lifts first, so a single shared touch, or one that ends in the order it
    // began, would press the wrong button or none.
    rt_.input.touchEnd(8, onRight);
    rt_.step();
    EXPECT_TRUE(calls(left).empty());
    EXPECT_EQ(calls(right).size(), 1u);
    rt_.input.touchEnd(7, onLeft);
    rt_.step();
    EXPECT_EQ(calls(left).size(), 1u);
    EXPECT_EQ(calls(right).size(), 1u);
}

TEST_F(UiTest, AButtonDeletedUnderAHeldTouchIsNotPressedByItsReplacement) {
    GameObject* hud = canvas("hud");
    eng::Button* first = button(hud, "first", {0, 0});
    rt_.input.touchBegin(1, {640, 360});
    rt_.step();
    // Deleted while the finger is down, and the replacement is made at the same spot before the
    // next step. A touch that remembered only the place, or an address that gets used again, would
    // take the new button for the old.
    rt_.world.destroy(&first->object());
    eng::Button* second = button(hud, "second", {0, 0});
    rt_.step();
    rt_.input.touchEnd(1, {640, 360});
    rt_.step();
    // Only the replacement is checked; the first button's Menu went with its object.
    EXPECT_TRUE(calls(second).empty());
}

// A scrolling list in the middle of the 1280x720 screen: its frame is
// 440..840 x 210..510, its content 900 tall (so it scrolls up to 600), with
// a button at the content's top and one 750 below it, out of the frame.
class ScrollListTest : public UiTest {
protected:
    ScrollListTest() {
        GameObject* hud = canvas("hud");
        view_ = rect(hud, "view", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {400, 300});
        list_ = view_->add<eng::ScrollList>();
        // Hung from the frame's top edge and stretched to its width, with the pivot at its own
        // top. Its local y is then how far it has been scrolled up, and the limit is 900 - 300 =
        // 600.
        content_ = rect(view_, "content", {0, 1}, {1, 1}, {.5f, 1}, {0, 900});
        list_->content = content_;
        first_ = button(content_, "first", {0, -50});
        late_ = button(content_, "late", {0, -750});
        // button() anchors to the parent's centre; moving the anchors to the top middle makes -50
        // and -750 count from the content's top. On screen the centres are then at y = 510 - 50 =
        // 460 and 510 - 750 = -240.
        for (eng::Button* b : {first_, late_}) {
            eng::UiRect* r = b->object().get<eng::UiRect>();
            r->anchorMin = r->anchorMax = {.5f, 1};
        }
        // One frame before the test begins, so the list has been updated once with its content
        // set.
        rt_.step();
    }
    float at() const { return list_->position(); }
    // A finger from `from` moved by `dy` pixels a frame, `moves` times, held
    // still for `rest` frames, then lifted there.
    void drag(Vec2 from, float dy, int moves, int rest = 0) {
        rt_.input.touchBegin(1, from);
        rt_.step();
        for (int i = 1; i <= moves; ++i) {
            // Worked out from the start rather than added up, so the last move lands exactly where
            // the finger is lifted below.
            rt_.input.touchMove(1, {from.x, from.y + dy * static_cast<float>(i)});
            rt_.step();
        }
        // Frames with the finger down and no movement, which let its speed die away before the
        // lift.
        for (int i = 0; i < rest; ++i) rt_.step();
        rt_.input.touchEnd(1, {from.x, from.y + dy * static_cast<float>(moves)});
        rt_.step();
    }
    // Runs frames without new input so that a fling or a glide can end. drag() returns one frame
    // after the lift, so a position read at once could still be changing.
    void settle() {
        for (int i = 0; i < 300; ++i) rt_.step();
    }

    GameObject* view_ = nullptr;
    GameObject* content_ = nullptr;
    eng::ScrollList* list_ = nullptr;
    eng::Button* first_ = nullptr;
    eng::Button* late_ = nullptr;
};

TEST_F(ScrollListTest, ADragScrollsTheListHeldAtBothEndsAndPressesNothing) {
    EXPECT_FLOAT_EQ(list_->maxPosition(), 600);
    // Starts on the centre of the first button at y 460 and goes 1000 pixels up, well past the
    // limit of 600, so it tests the end stop and the lost press together.
    drag({640, 460}, 100, 10);  // from the first button, a thousand pixels up
    settle();
    EXPECT_FLOAT_EQ(at(), 600) << "held at the end";
    EXPECT_TRUE(calls(first_).empty()) << "a drag is not a press";
    drag({640, 300}, -20, 12, 20);  // 240 back down, and a rest before lifting
    settle();
    // 600 - 12 x 20 = 360: the list has moved just as far as the finger.
    EXPECT_NEAR(at(), 360, 0.5) << "a finger that rested does not fling";
    drag({640, 300}, -20, 3);  // a flick of 60
    settle();
    // The finger alone would leave it at 360 - 60 = 300, so anything under 200 must come from the
    // glide after the lift.
    EXPECT_LT(at(), 200) << "a flick glides on past the finger";
    EXPECT_GE(at(), 0);
    // 2000 pixels down, more than the list can give, to test the stop at the start.
    drag({640, 300}, -200, 10);
    settle();
    EXPECT_FLOAT_EQ(at(), 0);

    // A finger that stays within a few pixels still presses.
    rt_.input.touchBegin(1, {640, 460});
    rt_.step();
    rt_.input.touchMove(1, {640, 466});
    rt_.step();
    rt_.input.touchEnd(1, {640, 466});
    rt_.step();
    EXPECT_EQ(calls(first_).size(), 1u);
    // The 6 pixels that still count as a press must not scroll the list either.
    EXPECT_FLOAT_EQ(at(), 0);
}

TEST_F(ScrollListTest, WhatLiesOutsideTheFrameIsCutOffAndCannotBePressed) {
    const Rect frame = rt_.ui.rectOf(*view_, 1280, 720);
    // In the middle of the late button but far under the frame's bottom at 210, so only the
    // clipping can rule out a hit.
    const Vec2 lateAt{640, 510 - 750};  // below the frame
    EXPECT_EQ(rt_.ui.hitTest(rt_.world, lateAt, 1280, 720), nullptr);
    // Even where a button is under the frame's edge, only its shown part counts.
    first_->object().setLocalPosition({0, 30, 0});  // half above the frame's top
    // The button now covers y 490..590 and the frame ends at 510: 530 is on the button but outside
    // the frame, while 500 is inside both.
    EXPECT_EQ(rt_.ui.hitTest(rt_.world, {640, 530}, 1280, 720), nullptr);
    EXPECT_EQ(rt_.ui.hitTest(rt_.world, {640, 500}, 1280, 720), first_);

    std::vector<eng::UiItem> items;
    rt_.ui.layout(rt_.world, 1280, 720, items);
    // Just the two buttons: the view and the content draw nothing. The late one is listed although
    // it lies wholly outside the frame, and it is the clip rect that hides it.
    ASSERT_EQ(items.size(), 2u);
    for (const eng::UiItem& i : items) {
        EXPECT_TRUE(i.clipped) << i.object->name();
        expectRect(i.clip, frame, i.object->name());
    }

    list_->scrollTo(600);
    // Scrolling by 600 brings the late button from -240 to 360, inside the frame. No step is run
    // in between, so scrollTo has to take effect at once.
    EXPECT_EQ(rt_.ui.hitTest(rt_.world, {640, lateAt.y + 600}, 1280, 720), late_);
    list_->clip = false;
    // `items` is used again, which relies on layout() replacing the old list; otherwise items[0]
    // would still be the clipped entry from before.
    rt_.ui.layout(rt_.world, 1280, 720, items);
    EXPECT_FALSE(items[0].clipped) << "a list without clip draws its content whole";
}

TEST_F(ScrollListTest, APositionOutOfRangeGlidesBackAndWheelAndKeysMoveByAStep) {
    // The content's local y is the scroll position, so this puts it at -1480, far outside the
    // range of 0 to 600.
    content_->setLocalPosition({0, -1480, 0});  // put below the frame, as a page opening does
    for (int i = 0; i < 10; ++i) rt_.step();
    // After ten frames it must be on its way but not there yet; the two bounds rule out both
    // standing still and jumping.
    EXPECT_GT(at(), -1480);
    EXPECT_LT(at(), -100) << "it glides, it does not jump";
    settle();
    EXPECT_FLOAT_EQ(at(), 0);

    struct Case {
        const char* what;
        std::function<void()> input;
        // The position after this input, counted on from the case before, so the order of the
        // cases matters. One notch or key press moves 200: two notches from 400 would reach 800
        // and are held at 600, and five up from 400 are held at 0.
        float to;
    };
    const std::vector<Case> cases = {
        {"wheel down", [&] { rt_.input.turnWheel(-1); }, 200},
        {"S", [&] { rt_.input.pressKey(eng::Key::S); }, 400},
        {"two notches down", [&] { rt_.input.turnWheel(-2); }, 600},
        {"past the end", [&] { rt_.input.pressKey(eng::Key::S); }, 600},
        {"W", [&] { rt_.input.pressKey(eng::Key::W); }, 400},
        {"wheel up, far", [&] { rt_.input.turnWheel(5); }, 0},
    };
    for (const Case& c : cases) {
        c.input();
        // The position is read only after the list has come to rest, in case the step is made
        // gradually.
        settle();
        EXPECT_NEAR(at(), c.to, 1) << c.what;
    }
    list_->keys = false;
    // At 0 there is room to scroll down, so a key that was still heeded would show as 200.
    rt_.input.pressKey(eng::Key::S);
    settle();
    EXPECT_NEAR(at(), 0, 1) << "keys off";
}

// Scene data: fields of every UI class, and the button checks.
class UiDataTest : public UiTest {
protected:
    // Builds the file's templates; returns the error text ("" when it loads).
    std::string build(const std::string& text) {
        std::vector<eng::DataNode> items;
        eng::DataError err;
        // Makes roots_[0] the first object of the text just built. The earlier templates are only
        // forgotten here, not destroyed, so one already added as a prefab stays usable.
        roots_.clear();
        // The name given here is the one error messages start with, as in "ui.scene:4:".
        if (!eng::parseDocument(text, "ui.scene", items, err)) return err.str();
        if (!eng::buildTemplates(rt_, items, roots_, err)) return err.str();
        return "";
    }
    // The top-level objects of the last build() in the order they stand in the text. The pointers
    // do not own them.
    std::vector<GameObject*> roots_;
};

TEST_F(UiDataTest, FieldsReadFromData) {
    ASSERT_EQ(build("object menu\n"
                    "  Canvas ref=1920,1080 order=3\n"
                    "  Menu\n"
                    "  object title pos=0,-40,0\n"
                    "    UiRect anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 size=-40,120\n"
                    "    Image sprite=none color=#ff000080 fill=0.25 fillMethod=radial\n"
                    "    Text text=\"1,005\" size=48 color=\"#00ff00\" align=right bold=1\n"
                    "  object go\n"
                    "    Button target=@menu op=Lane int=2 interactable=0\n"),
              "");
    // The template itself, not a copy placed in the world, so these checks see the values just as
    // the data set them.
    GameObject* menu = roots_[0];
    EXPECT_EQ(menu->get<eng::Canvas>()->referenceSize, (Vec2{1920, 1080}));
    EXPECT_EQ(menu->get<eng::Canvas>()->order, 3);
    const eng::UiRect* r = menu->find("title")->get<eng::UiRect>();
    EXPECT_EQ(r->anchorMin, (Vec2{0, 1}));
    EXPECT_EQ(r->anchorMax, (Vec2{1, 1}));
    EXPECT_EQ(r->pivot, (Vec2{0.5f, 1}));
    EXPECT_EQ(r->size, (Vec2{-40, 120}));
    const eng::Image* image = menu->find("title")->get<eng::Image>();
    // The last two hex digits are the opacity: 80 is 128 of 255.
    EXPECT_NEAR(image->color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(image->fill, 0.25f);
    EXPECT_EQ(image->method(), eng::FillMethod::Radial);
    const eng::Text* text = menu->find("title")->get<eng::Text>();
    // In quotes the comma belongs to the text; elsewhere in this scene it separates the parts of a
    // pair.
    EXPECT_EQ(text->text, "1,005");
    EXPECT_EQ(text->fontSize, 48);
    EXPECT_EQ(text->color, (eng::Color{0, 1, 0, 1}));
    EXPECT_EQ(text->align, "right");
    EXPECT_TRUE(text->bold);
    EXPECT_FALSE(menu->find("go")->get<eng::Button>()->interactable);

    // The live copy of the template sends the data's integer.
    GameObject* live = rt_.world.instantiate(*menu);
    eng::Button* b = live->find("go")->get<eng::Button>();
    EXPECT_TRUE(b->hasIntArg());
    EXPECT_EQ(b->intArg, 2);
    // The data switches the button off, and a press would do nothing without this.
    b->interactable = true;
    b->press();
    // The data's target is @menu inside the template. The call arriving at the live object's Menu
    // shows that the copy's button points into the copy.
    EXPECT_EQ(live->get<Menu>()->calls, std::vector<std::string>{"Lane 2"});
}

// On a screen taller than wide a landscape canvas lays out at its reference
// turned (so 720x1280 is one canvas unit per pixel, not 0.5625), and each
// UiRect's portrait values replace its landscape ones; on a wide screen they
// change nothing.
TEST_F(UiDataTest, PortraitScreensUseTheTurnedReferenceAndThePortraitValues) {
    ASSERT_EQ(build("object hud\n"
                    "  Canvas ref=1280,720\n"
                    "  object plain pos=-20,-10,0\n"
                    "    UiRect anchorMin=1,1 anchorMax=1,1 pivot=1,1 size=300,80\n"
                    "    Image\n"
                    "  object moved pos=-20,-10,0\n"
                    "    UiRect anchorMin=1,1 anchorMax=1,1 pivot=1,1 size=300,80 pAnchorMin=0,0 pAnchorMax=1,0 pPivot=0.5,0 pSize=-40,120 pMove=0,30\n"
                    "    Image\n"
                    "    object child\n"
                    "      UiRect anchorMin=0,0 anchorMax=0,0 pivot=0,0 size=50,50 pMove=5,5 pScale=0.5,2\n"
                    "      Image\n"
                    "object map\n"
                    "  Canvas ref=720,1280\n"
                    "  object card\n"
                    "    UiRect size=700,100\n"
                    "    Image\n"
                    "object fixed\n"
                    "  Canvas ref=1280,720 portraitRef=900,1600\n"
                    "  object card\n"
                    "    UiRect size=900,100\n"
                    "    Image\n"),
              "");
    // The roots follow the text: hud, map, fixed. On an upright screen the first has its reference
    // turned, the second is upright already, and the third names its own portrait reference.
    GameObject* hud = rt_.world.instantiate(*roots_[0]);
    GameObject* map = rt_.world.instantiate(*roots_[1]);
    GameObject* fixed = rt_.world.instantiate(*roots_[2]);
    struct Case {
        std::string what;
        GameObject* object;
        int w, h;
        // In pixels from the bottom left. "moved" at 720x1280 is 720 - 40 = 680 wide; its centre
        // is 360 - 20 = 340, so x is 0, and y is -10 + 30 = 20, as pMove is added to the ordinary
        // position. Its child adds 5 to both and is scaled to 25x100.
        Rect want;
    };
    // Two cases turn on the choice of reference. The upright map on a 1280x720 screen is scaled by
    // 720 / 1280 = 0.5625, so its card is 700 x 0.5625 = 393.75 wide. The portraitRef of 900x1600
    // on 720x1280 gives 0.8, so that card is 720x80.
    const std::vector<Case> cases = {
        {"landscape: the landscape values", hud->find("moved"), 1280, 720, {960, 630, 300, 80}},
        {"landscape: portraitMove unused", hud->find("moved/child"), 1280, 720, {960, 630, 50, 50}},
        {"portrait, nothing given: corner at full size", hud->find("plain"), 720, 1280, {400, 1190, 300, 80}},
        {"portrait values: a bottom bar, moved up", hud->find("moved"), 720, 1280, {0, 20, 680, 120}},
        {"portrait: a child moves with its parent and by its own", hud->find("moved/child"), 720, 1280,
         {5, 25, 25, 100}},
        {"portrait at twice the size scales by 1.5", hud->find("plain"), 1080, 1920, {600, 1785, 450, 120}},
        {"a portrait canvas stays portrait", map->find("card"), 720, 1280, {10, 590, 700, 100}},
        {"a portrait canvas on a wide screen", map->find("card"), 1280, 720, {443.125f, 331.875f, 393.75f, 56.25f}},
        {"an explicit portraitRef", fixed->find("card"), 720, 1280, {0, 600, 720, 80}},
    };
    for (const Case& c : cases) {
        // A wrong path in the table gives null, which must stop the test before rectOf follows it.
        ASSERT_NE(c.object, nullptr) << c.what;
        expectRect(rt_.ui.rectOf(*c.object, c.w, c.h), c.want, c.what);
    }
    // The renderer's text scale follows: a portrait phone gets full-size text.
    std::vector<eng::UiItem> items;
    rt_.ui.layout(rt_.world, 720, 1280, items);
    ASSERT_FALSE(items.empty());
    // The first item belongs to the hud, whose turned reference matches this screen one to one;
    // unturned, the scale would be 720 / 1280 = 0.5625.
    EXPECT_FLOAT_EQ(items.front().scale, 1.0f);
}

TEST_F(UiDataTest, AUsedButtonSendsTheIntegerSetOnIt) {
    ASSERT_EQ(build("object btn\n  Menu\n  Button op=Lane int=1\n"), "");
    // Has to come before the second build, which looks "ui/lane" up by name, and before roots_ is
    // filled anew.
    rt_.resources.addPrefab("ui/lane", roots_[0]);
    // The integer is set on the first use only. The second keeps the prefab's 1, which shows that
    // the change went to the copy and not to the prefab.
    ASSERT_EQ(build("object row\n  use ui/lane name=right\n    set Button int=4\n  use ui/lane name=left\n"), "");
    GameObject* row = rt_.world.instantiate(*roots_[0]);
    row->find("right")->get<eng::Button>()->press();
    row->find("left")->get<eng::Button>()->press();
    // Neither button names a target, so each sends to the Menu on its own copy, and the two lists
    // stay apart.
    EXPECT_EQ(row->find("right")->get<Menu>()->calls, std::vector<std::string>{"Lane 4"});
    EXPECT_EQ(row->find("left")->get<Menu>()->calls, std::vector<std::string>{"Lane 1"});
}

TEST_F(UiDataTest, MistakesAreReportedWithTheirLine) {
    struct Case {
        // Put on the fourth line of the scene, under an object that has no Menu. A button there
        // without a target therefore finds nobody to answer.
        std::string item;    // a line under "object b" (which answers nothing itself)
        std::string error;   // part of the message
    };
    const std::vector<Case> cases = {
        {"Button target=@menu", "op is missing"},
        {"Button target=@menu op=Close", "nothing on 'menu' answers Close"},
        {"Button op=Open", "nothing on 'b' answers Open"},
        {"Button target=@menu op=Lane", "answers Lane with an integer, but the button sends nothing"},
        {"Button target=@menu op=Open arg=now", "answers Open with nothing, but the button sends a text"},
        {"Button target=@menu op=Shop int=1", "answers Shop with a text, but the button sends an integer"},
        {"UiRect pivot=1", "expects a pair x,y"},
        {"Image fill=1.5", "fill must lie between 0 and 1"},
        {"Image fillMethod=spiral", "fillMethod is horizontal, vertical or radial"},
        {"Text align=middle", "align is left, center or right"},
        {"Canvas ref=0,720", "ref must be a positive"},
        {"Canvas portraitRef=720,0", "portraitRef must be a positive"},
        {"UiRect pAnchorMin=0,1", "pAnchorMin and pAnchorMax are given together"},
    };
    for (const Case& c : cases) {
        const std::string err = build("object menu\n  Menu\nobject b\n  " + c.item + "\n");
        // The line number is the same for all the cases because only the fourth line changes:
        // "object menu", "Menu" and "object b" come before it.
        EXPECT_NE(err.find("ui.scene:4:"), std::string::npos) << c.item << " -> " << err;
        EXPECT_NE(err.find(c.error), std::string::npos) << c.item << " -> " << err;
    }
    // The counterpart to the cases above: the same scene with a matching op and argument must
    // load, so the errors do not come from the surrounding lines.
    EXPECT_EQ(build("object menu\n  Menu\nobject b\n  Button target=@menu op=Shop arg=magnet\n"), "");
}

}  // namespace
}  // namespace uitest
