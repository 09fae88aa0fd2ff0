// The mission map (scene 4) on the game's data: the stops by progress, the
// gift boxes, the scroll, the hand of the first visit, the mission panel and
// the ways out of the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/ui/ui_elements.h"
#include "game/progression/missions/mission_page_controller.h"
#include "tests/support/session_fixture.h"

namespace {

// Plays the mission map as a player would: the tests write progress, language or record to the
// store, open scene 4, then press, drag or step frames and check what is shown and stored. Stops
// are numbered from 0 here, while the stored mission number is one higher. Values must be in the
// store before the map opens, and they outlast a new session, which is how a second visit is
// tested. The last test needs no session and checks the scroll table directly.
class MissionMap : public lrtest::SessionFixture {
protected:
    void openMap() {
        startSession(4);
        step();
    }
    // The map opened again on a screen of this size.
    void reopenOn(int w, int h) {
        // The size is set before the scene is requested, so the map opens on the new shape. Unlike
        // openMap, this keeps the running session, so one must have been started first.
        rt().input.setScreenSize(w, h);
        rt().requestScene(4);
        step(2);
    }
    eng::GameObject* map() { return rt().world.findRoot("map"); }
    eng::GameObject* on(const std::string& path) {
        eng::GameObject* o = map()->find(path);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_NE(o, nullptr) << "no map/" << path;
        return o;
    }
    eng::GameObject* stop(int i) {
        // Group g holds the stops from groups[g] up to, but not including, groups[g + 1]. Stop 15
        // passes 8 and 14 but not 19, so it is items/b2/15. The closing 40 ends the search, so i
        // must lie between 0 and 39.
        const int groups[] = {0, 8, 14, 19, 25, 32, 40};
        int g = 0;
        while (i >= groups[g + 1]) ++g;
        return on("items/b" + std::to_string(g) + "/" + std::to_string(i));
    }
    bool pressable(int i) { return shown(stop(i)->child("tch")); }
    bool pulsing(int i) { return stop(i)->get<eng::Animator>()->enabled(); }
    std::string picture(int i) { return stop(i)->get<eng::Image>()->sprite.path; }
    void press(eng::GameObject* o) {
        // A failed ASSERT leaves only this helper, so the calling test goes on without the press.
        ASSERT_TRUE(shown(o)) << o->path();
        o->get<eng::Button>()->press();
        step();
    }
};

struct ProgressCase {
    // The stored progress, one above the index of the stop to play: 7 means stop 6. A new
    // profile's 0 also gives stop 0, and 41 leaves no stop to play.
    int mm;
    int current;                       // -1: none
    std::vector<std::string> hidden;   // gift boxes won
    float y;                           // where items stands
};

// Lets GoogleTest name a failing case by its progress.
std::ostream& operator<<(std::ostream& os, const ProgressCase& c) { return os << "mm " << c.mm; }

class MapProgress : public MissionMap, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(MapProgress, ShowsDoneCurrentAndLockedStopsAndTheGiftsStillToWin) {
    const ProgressCase& c = GetParam();
    store.setInt("mm", c.mm);
    openMap();
    // The last open stop. With mm 7 it is 6, so stops 0 to 6 are open and 7 to 39 locked; with no
    // current stop, 40 lies past the end and leaves them all open.
    const int done = c.current < 0 ? 40 : c.current;
    for (int i = 0; i < 40; ++i) {
        const bool open = i <= done && (c.current >= 0 || i < 40);
        EXPECT_EQ(pressable(i), open) << "stop " << i;
        EXPECT_EQ(picture(i), open ? "mission/stopon" : "mission/stop") << "stop " << i;
        EXPECT_EQ(pulsing(i), i == c.current) << "stop " << i;
    }
    const char* gifts[][2] = {{"b0", "gf"}, {"b2", "gs"}, {"b3", "gt"}, {"b4", "gd"}, {"b5", "gb"}};
    for (const auto& g : gifts) {
        const bool won = std::find(c.hidden.begin(), c.hidden.end(), g[1]) != c.hidden.end();
        EXPECT_EQ(shown(on(std::string("items/") + g[0] + "/" + g[1])), !won) << g[1];
    }
    EXPECT_EQ(on("items")->localPosition().y, c.y);
}

// The cases sit on the edges: the map first moves between mm 6 and 7, the first box goes between 7
// and 8, and the last one only at 41, when all the stops are done.
INSTANTIATE_TEST_SUITE_P(
    Progress, MapProgress,
    ::testing::Values(ProgressCase{0, 0, {}, 3380},  // a new profile: the map as laid out
                      ProgressCase{6, 5, {}, 3380}, ProgressCase{7, 6, {}, 2950},
                      ProgressCase{8, 7, {"gf"}, 2700}, ProgressCase{16, 15, {"gf", "gs"}, 900},
                      ProgressCase{31, 30, {"gf", "gs", "gt", "gd"}, -2200},
                      ProgressCase{40, 39, {"gf", "gs", "gt", "gd"}, -3200},
                      ProgressCase{41, -1, {"gf", "gs", "gt", "gd", "gb"}, -3200}));

TEST_F(MissionMap, TheHandShowsOnTheFirstVisitForFourSeconds) {
    openMap();
    eng::GameObject* hand = on("items/b0/hand");
    EXPECT_TRUE(shown(hand));
    // Noted as soon as the hand shows, not when it goes, so leaving early still counts as the
    // first visit.
    EXPECT_EQ(store.getInt("mssnhand"), 1);
    step(4 * 60 + 2);
    EXPECT_FALSE(shown(hand));
    // Not again.
    openMap();
    EXPECT_FALSE(shown(on("items/b0/hand")));
}

TEST_F(MissionMap, ChoosingAMissionOpensItsPanelAndPlayStartsIt) {
    // Stops 0 to 4 are open, which makes stop 5 the first locked one.
    store.setInt("mm", 5);
    store.setInt("mssnhand", 1);
    store.setInt("lan", 4);  // Italian: its caption, the English goal
    openMap();
    eng::GameObject* panel = on("mission");
    EXPECT_FALSE(pressable(5)) << "a locked stop cannot be pressed";
    press(stop(2)->child("tch"));
    // Stop 2 is mission 3, the number the panel's caption shows too.
    EXPECT_EQ(store.getInt("missid"), 3);
    EXPECT_EQ(stateOf(map()), "go");
    ASSERT_TRUE(stepUntil([&] { return shown(panel); }, 30));
    EXPECT_EQ(text(on("mission/items/bgon/capbg/cap")), "Missione 3");
    EXPECT_EQ(text(on("mission/items/bgon/desc")), "Make  1000  Score");
    EXPECT_EQ(on("mission/items/bgon/mimge")->get<eng::Image>()->sprite.path, "textures/mmo/flag");
    EXPECT_EQ(text(on("mission/items/btns/play/txt")), "Giocare");
    EXPECT_EQ(text(on("mission/items/btns/mack/txt")), "Indietro");
    EXPECT_EQ(text(on("downs/home/txt")), "Menu");

    // Back: the panel closes and the map comes back.
    press(on("mission/items/btns/mack"));
    ASSERT_TRUE(stepUntil([&] { return !shown(panel); }, 30));
    EXPECT_EQ(stateOf(map()), "come");

    // Another one, in Turkish this time, and play it.
    store.setInt("lan", 1);
    openMap();
    press(stop(4)->child("tch"));
    ASSERT_TRUE(stepUntil([&] { return shown(on("mission")); }, 30));
    EXPECT_EQ(text(on("mission/items/bgon/desc")), "2 Pizza Dilimi Topla");
    EXPECT_EQ(text(on("mission/items/bgon/capbg/cap")), "Görev 5");
    press(on("mission/items/btns/play"));
    EXPECT_EQ(rt().sceneIndex(), 1);
    EXPECT_EQ(store.getInt("missid"), 5);
}

TEST_F(MissionMap, TheFirstMissionChosenHidesTheHand) {
    openMap();
    ASSERT_TRUE(shown(on("items/b0/hand")));
    press(stop(0)->child("tch"));
    // Only one frame has passed since the press, so the hand went because of the choice and not
    // its four seconds.
    EXPECT_FALSE(shown(on("items/b0/hand")));
}

TEST_F(MissionMap, HomeLeadsHomeAndTheRecordShows) {
    store.setInt("record", 12345);
    openMap();
    EXPECT_EQ(text(on("ups/score/in")), "12345");
    EXPECT_EQ(text(on("ups/score/cap")), "Score");
    press(on("downs/home"));
    EXPECT_EQ(rt().sceneIndex(), 0);
}

TEST_F(MissionMap, AVeryTallScreenLowersTheRecord) {
    openMap();
    reopenOn(720, 1600);  // 2.22 times as tall as wide
    EXPECT_EQ(on("ups/score")->localPosition().y, -140);
    // Back to 1.78 times as tall as wide in the same session: the lowered place must not stick.
    reopenOn(720, 1280);
    EXPECT_EQ(on("ups/score")->localPosition().y, -60);
}

TEST_F(MissionMap, TheMapIsDraggedWithinItsEndsAndADragPressesNoStop) {
    store.setInt("mm", 3);
    store.setInt("mssnhand", 1);
    openMap();  // 1280x720: a canvas unit is 0.5625 pixels
    eng::GameObject* items = on("items");
    const float laidOut = items->localPosition().y;
    const eng::Rect r = rt().ui.rectOf(*stop(1), 1280, 720);
    const eng::Vec2 onStop{r.x + r.w / 2, r.y + r.h / 2};
    // Dragged from stop 2 (the map goes with the finger) and back to it:
    // lifting on the stop opens nothing.
    rt().input.touchBegin(0, onStop);
    step();
    rt().input.touchMove(0, {onStop.x, onStop.y + 90});
    step();
    EXPECT_EQ(items->localPosition().y, laidOut) << "the first stops are the map's foot";
    rt().input.touchMove(0, {onStop.x, onStop.y - 90});
    step();
    // The finger went from 90 pixels above its start to 90 below, and the whole 180 count: 320
    // canvas units. The upward part, held at the map's end, leaves nothing to make up first;
    // measured from the start of the touch, the move would be only 160.
    EXPECT_NEAR(items->localPosition().y, laidOut - 180 / 0.5625f, 0.01f) << "later missions come down";
    rt().input.touchMove(0, {onStop.x, onStop.y - 9000});
    step();
    EXPECT_EQ(items->localPosition().y, game::MissionPageController::kTopY) << "not above its last stops";
    rt().input.touchEnd(0, {onStop.x, onStop.y});
    // Time for a panel to open, had the lift been taken for a press.
    step(30);
    EXPECT_FALSE(shown(on("mission")));
    EXPECT_EQ(store.getInt("missid"), 0);
    // A tap still opens it; Escape closes the panel, then leaves the map.
    openMap();
    // The old point still lies on the stop, because with mm 3 the map opens as laid out.
    rt().input.touchBegin(0, onStop);
    rt().input.touchEnd(0, onStop);
    step();
    EXPECT_EQ(store.getInt("missid"), 2);
    ASSERT_TRUE(stepUntil([&] { return shown(on("mission")); }, 30));
    rt().input.pressKey(eng::Key::Escape);
    // The panel must be gone before the second Escape, which would otherwise meet it still
    // closing.
    ASSERT_TRUE(stepUntil([&] { return !shown(on("mission")); }, 30));
    rt().input.pressKey(eng::Key::Escape);
    step();
    EXPECT_EQ(rt().sceneIndex(), 0);
}

// The bars at the top and bottom are solid, and wherever the map stands for
// the player's progress, the stop to play and the gift box still to win lie
// wholly between them, on both screen shapes.
TEST_F(MissionMap, TheStopToPlayAndTheNextGiftShowBetweenTheBars) {
    for (const char* bar : {"ups", "downs"}) {
        openMap();
        EXPECT_EQ(on(bar)->get<eng::Image>()->color.a, 1.0f) << bar << " lets the map show through";
    }
    struct Case {
        int mm;
        const char* gift;  // the next box to win
    };
    // Each mm is paired with a box not yet won at that point; 7 and 15 are the last values before
    // their box disappears.
    const Case cases[] = {{1, "b0/gf"}, {6, "b0/gf"}, {7, "b0/gf"}, {15, "b2/gs"}, {24, "b3/gt"}, {30, "b4/gd"}};
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " mm " + std::to_string(c.mm));
            store.setInt("mm", c.mm);
            reopenOn(w, h);
            const eng::Rect top = rt().ui.rectOf(*on("ups"), w, h), foot = rt().ui.rectOf(*on("downs"), w, h);
            for (eng::GameObject* o : {stop(c.mm - 1), on(std::string("items/") + c.gift)}) {
                ASSERT_TRUE(shown(o)) << o->path();
                const eng::Rect r = rt().ui.rectOf(*o, w, h);
                // Screen y grows upwards here, so a bar's y is its lower edge: an item's top must
                // stay below the upper bar's y, and its y above the lower bar's top.
                EXPECT_LE(r.y + r.h, top.y) << o->path() << " runs under the top bar";
                EXPECT_GE(r.y, foot.y + foot.h) << o->path() << " runs under the bottom bar";
                EXPECT_TRUE(r.x >= 0 && r.x + r.w <= w) << o->path() << " is off the screen's side";
            }
        }
    }
}

TEST(MissionMapScroll, EveryMissionFromTheSeventhHasItsPlace) {
    float y = 0;
    // The id is one less than the mm of the progress cases: 5 has no place, just as mm 6 leaves
    // the map as laid out, and 6 gives the 2950 seen with mm 7.
    EXPECT_FALSE(game::MissionPageController::scrollFor(5, y));
    EXPECT_FALSE(game::MissionPageController::scrollFor(41, y));
    const std::vector<std::pair<int, float>> table = {{6, 2950}, {10, 1900}, {19, -50}, {33, -3000}, {34, -3200},
                                                      {40, -3200}};
    for (auto [id, want] : table) {
        ASSERT_TRUE(game::MissionPageController::scrollFor(id, y)) << id;
        EXPECT_EQ(y, want) << id;
    }
}

}  // namespace
