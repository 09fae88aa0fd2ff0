// The first run's tutorial, ridden as a new player rides it: the tutorial
// blocks stand in for the course's first two, each hint appears where its
// trigger stands, in the band and hand rectangles the hint's whole-number
// arithmetic gives, and goes at the swipe; "tuto" is 1 afterwards and the
// next run has no tutorial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_elements.h"
#include "game/runflow/game_camera_manager.h"
#include "game/runflow/high_tuto.h"
#include "game/runflow/tutorial_manager.h"
#include "game/world/track_manager.h"
#include "tests/rider/run_fixture.h"

namespace {

struct Rect {
    int x, y, w, h;
    friend bool operator==(const Rect&, const Rect&) = default;
};

std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(" << r.x << ", " << r.y << ") " << r.w << "x" << r.h;
}

class TutorialTest : public ridertest::RunFixture {
protected:
    // A fresh profile's first run, started from the home screen's "go".
    void firstFreeRun() {
        store.setInt("missid", -1);
        startRun(true);
    }

    eng::GameObject* road() { return rt().world.findRoot("road"); }
    eng::GameObject* block(int k) { return road()->child("broo" + std::to_string(k)); }
    game::TutorialManager* hint(int k) {
        eng::GameObject* b = block(k);
        return b ? b->get<game::TutorialManager>() : nullptr;
    }
    std::vector<Rect> drawn() const {
        std::vector<Rect> out;
        for (const eng::ScreenDraw& d : session->rt().screenDraws.items()) out.push_back({d.x, d.y, d.w, d.h});
        return out;
    }
    std::vector<std::string> drawnSprites() const {
        std::vector<std::string> out;
        for (const eng::ScreenDraw& d : session->rt().screenDraws.items()) out.push_back(*d.sprite);
        return out;
    }
    bool crashed() { return camera()->get<game::GameCameraManager>()->scid != 0; }
};

TEST_F(TutorialTest, AFirstFreeRunLaysTheTutorialInPlaceOfTheFirstBlocks) {
    firstFreeRun();
    ASSERT_TRUE(road()->get<game::TrackManager>()->tutorialRun());
    ASSERT_NE(hint(0), nullptr);
    ASSERT_NE(hint(1), nullptr);
    EXPECT_NE(block(0)->child("lef"), nullptr) << "broo0 is tut0";
    EXPECT_NE(block(1)->child("dow"), nullptr) << "broo1 is tut1";
    // The tutorial lies where the course's first two blocks would (on the
    // first and third segments): none of the course's own is laid yet.
    EXPECT_EQ(block(2), nullptr);
    EXPECT_EQ(road()->get<game::TrackManager>()->bid, 2);
}

TEST_F(TutorialTest, NoTutorialOnceSeenOnAMissionOrWhenTheRunIsOpenedDirectly) {
    struct Case {
        int tuto, missid;
        const char* what;
    };
    for (const Case c : {Case{1, -1, "tutorial seen"}, Case{0, 3, "a mission run"}, Case{0, 0, "no free run chosen"}}) {
        SCOPED_TRACE(c.what);
        store = eng::MemoryStore{};
        store.setInt("tuto", c.tuto);
        store.setInt("missid", c.missid);
        startRun(true);
        ASSERT_NE(block(0), nullptr);
        EXPECT_FALSE(road()->get<game::TrackManager>()->tutorialRun());
        EXPECT_EQ(hint(0), nullptr);
        EXPECT_EQ(block(0)->child("lef"), nullptr);
        EXPECT_LT(block(0)->worldPosition().x, 4600) << "the first segment has its own block";
    }
}

// The hints in the order the rider meets them, ridden with the lane keys (a
// key is a swipe): each appears when the rider reaches its trigger, in the
// rectangles of the arithmetic on a 1280 x 720 screen (bands 400 x 120 across,
// 160 x 300 up and down, the hand 80 x 80), and the swipe hides it.
TEST_F(TutorialTest, EveryHintAppearsAtItsTriggerAndGoesWithTheSwipe) {
    firstFreeRun();
    struct Hint {
        int block;
        const char* trigger;
        int arow, acnt;
        eng::Key swipe;
        Rect band, hand;  // the hand as first drawn, one step along its way
        int handDx, handDy;  // its step per frame
    };
    const Hint hints[] = {
        // S = 1280 * 400: band 640 x 192 at (320, 264); hand from 512000 / 2160 = 237, 10 a frame.
        {0, "lef", -1, 2, eng::Key::A, {320, 264, 640, 192}, {640 + 227, 360, 128, 128}, -10, 0},
        {0, "rig", 1, 1, eng::Key::D, {320, 264, 640, 192}, {640 - 227, 360, 128, 128}, 10, 0},
        // S = 1280 * 160: band 256 x 480 at (512, 120); hand x 102400 / -4320 = -23, from 90 up 16 a frame.
        {0, "up", 2, 3, eng::Key::W, {512, 120, 256, 480}, {640 - 23, 360 + 74, 128, 128}, 0, -16},
        // from -(720 / 6) = -120 down 16 a frame.
        {1, "dow", -2, 4, eng::Key::S, {512, 120, 256, 480}, {640 - 23, 360 - 104, 128, 128}, 0, 16},
    };
    for (const Hint& h : hints) {
        SCOPED_TRACE(h.trigger);
        const float triggerX = block(h.block)->child(h.trigger)->worldPosition().x;
        game::TutorialManager* m = hint(h.block);
        ASSERT_TRUE(stepUntil([&] { return m->state == 1 && m->acnt == h.acnt; }, 600));
        EXPECT_EQ(block(h.block)->child(h.trigger), nullptr) << "a trigger fires once";
        EXPECT_NEAR(riderX(), triggerX, 30) << "the hint starts where its trigger stands";
        EXPECT_EQ(m->arow, h.arow);
        step();
        ASSERT_EQ(drawn().size(), 2u);
        EXPECT_EQ(drawn()[0], h.band);
        EXPECT_EQ(drawn()[1], h.hand);
        EXPECT_EQ(drawnSprites()[1], "textures/tuto/move");
        step();
        EXPECT_EQ(drawn()[1], (Rect{h.hand.x + h.handDx, h.hand.y + h.handDy, 128, 128})) << "the hand slides";
        rt().input.pressKey(h.swipe);
        step();
        EXPECT_EQ(m->state, 0) << "the swipe hides it";
        EXPECT_TRUE(drawn().empty());
        ASSERT_FALSE(crashed());
    }
    // Past the duck, out of the middle lane before the train there.
    ASSERT_TRUE(stepUntil([&] { return riderX() > block(1)->worldPosition().x + 4550 + 12 * 80; }, 200));
    rt().input.pressKey(eng::Key::A);
    ASSERT_TRUE(stepUntil([&] { return riderX() > 4550 + 6400 + 100; }, 600));
    EXPECT_FALSE(crashed()) << "the tutorial's road is ridden through with its own swipes";
    EXPECT_EQ(store.getInt("tuto"), 1);
    // The course's own blocks come from the fifth segment on, past the tutorial.
    ASSERT_TRUE(stepUntil([&] { return block(2) != nullptr; }, 300));
    EXPECT_EQ(hint(2), nullptr);
    EXPECT_GT(block(2)->worldPosition().x, 4550 + 6400);

    // The next free run: the course's own blocks from the first segment on.
    eng::DataError err;
    ASSERT_TRUE(rt().loadSceneNow(1, err)) << err.str();
    EXPECT_FALSE(road()->get<game::TrackManager>()->tutorialRun());
    ASSERT_NE(block(0), nullptr);
    EXPECT_EQ(hint(0), nullptr);
    EXPECT_EQ(block(1)->child("dow"), nullptr);
}

// A rider who does not swipe crashes into the tutorial's low barrier with
// the jump hint up: the continue offer is not covered by it, and once the
// run goes on the hint, never swiped, shows again.
TEST_F(TutorialTest, AHintWaitsUnderTheContinueOfferAndShowsAgainAfterIt) {
    store.setInt("kvtckt", 10);
    firstFreeRun();
    game::TutorialManager* m = hint(0);
    ASSERT_TRUE(stepUntil([&] { return crashed(); }, 600));
    ASSERT_EQ(m->acnt, 3) << "the jump hint was the last reached";
    ASSERT_EQ(m->state, 1);
    eng::GameObject* pay = rt().world.find("hud/continue/items/bg/free");
    ASSERT_TRUE(stepUntil([&] { return pay->activeInHierarchy(); }, 60)) << "no continue offer";
    step();
    EXPECT_TRUE(drawn().empty()) << "the hint covers the continue offer";
    EXPECT_EQ(m->state, 1);
    pay->get<eng::Button>()->press();
    ASSERT_TRUE(stepUntil([&] { return !crashed(); }, 120));
    step();
    ASSERT_EQ(drawn().size(), 2u);
    EXPECT_EQ(drawnSprites()[0], "textures/tuto/up");
    // The continue cleared the barrier in front of the rider, as on the course's own blocks.
    step(120);
    EXPECT_FALSE(crashed()) << "the rider crashed again into the tutorial's barrier";
}

// What hides a hint that is up: a touch that moves more than half a pixel
// in a frame, whichever way, a lane key or Escape; a smaller movement does not.
TEST_F(TutorialTest, AnyMovementAboveHalfAPixelHidesTheHint) {
    firstFreeRun();
    game::TutorialManager* m = hint(0);
    struct Case {
        const char* what;
        eng::Vec2 move;  // from (600, 300)
        eng::Key key;
        bool hides;
    };
    const eng::Key none = eng::Key::Count;
    for (const Case& c : {Case{"half a pixel across", {0.5f, 0}, none, false},
                          Case{"half a pixel up", {0, -0.5f}, none, false},
                          Case{"0.6 pixel across (9 after times 16)", {0.6f, 0}, none, true},
                          Case{"a swipe the wrong way (down for a right hint)", {0, -40}, none, true},
                          Case{"a diagonal of 0.5 by 0.5", {0.5f, 0.5f}, none, false},
                          Case{"the back key", {0, 0}, eng::Key::Escape, true},
                          Case{"a jump key", {0, 0}, eng::Key::W, true}}) {
        SCOPED_TRACE(c.what);
        m->Activite("rig");
        rt().input.touchBegin(0, {600, 300});
        step();
        rt().input.touchMove(0, eng::Vec2{600, 300} + c.move);
        if (c.key != none) rt().input.pressKey(c.key);
        step();
        EXPECT_EQ(m->state, c.hides ? 0 : 1);
        EXPECT_EQ(drawn().empty(), c.hides);
        rt().input.touchEnd(0, eng::Vec2{600, 300} + c.move);
        step();
    }
}

TEST_F(TutorialTest, OnA1080WideScreenTheBandOf400IsDrawn540WideAndCentred) {
    screenW = 1080;
    screenH = 1920;
    firstFreeRun();
    hint(0)->Activite("lef");
    step();
    ASSERT_EQ(drawn().size(), 2u);
    // 1080 * 400 / 800 = 540 across, 120 * 540 / 400 = 162 high, in the middle.
    EXPECT_EQ(drawn()[0], (Rect{270, 960 - 81, 540, 162}));
    EXPECT_EQ(drawnSprites()[0], "textures/tuto/left");
}

TEST_F(TutorialTest, TheTouchHintBlinksFromItsSixtyFirstFrameAndMarksTheTutorialSeen) {
    firstFreeRun();
    auto* blink = block(0)->find("intro")->get<game::HighTuto>();
    ASSERT_TRUE(stepUntil([&] { return blink->state == 1; }, 200));
    EXPECT_EQ(store.getInt("tuto"), 1);
    std::vector<std::string> pictures;
    int firstDrawn = -1, lastDrawn = -1;
    for (int f = 1; f <= 170; ++f) {
        step();
        if (drawn().empty() || drawnSprites()[0].rfind("textures/tuto/", 0) != 0) continue;
        // The swipe hint of "lef" may start meanwhile: the blinking picture is the one at (W / 2, H / 3).
        for (std::size_t i = 0; i < drawn().size(); ++i)
            if (drawn()[i] == Rect{640, 240, 128, 128}) {
                if (firstDrawn < 0) firstDrawn = blink->time;
                lastDrawn = blink->time;
                pictures.push_back(drawnSprites()[i]);
            }
    }
    EXPECT_EQ(firstDrawn, 61);
    EXPECT_EQ(lastDrawn, 150);
    EXPECT_EQ(blink->state, -1);
    // time 61..63 the touch picture (61 mod 8 is 5), 64..67 the hand, 68 the touch again.
    ASSERT_EQ(pictures.size(), 90u);
    const std::vector<std::string> first(pictures.begin(), pictures.begin() + 8);
    const std::string touch = "textures/tuto/touch", move = "textures/tuto/move";
    EXPECT_EQ(first, (std::vector<std::string>{touch, touch, touch, move, move, move, move, touch}));
}

}  // namespace
