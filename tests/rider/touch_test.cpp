// Swipes and keys become strip codes for the scooter object: the thresholds
// follow the screen size, one hold gives one move, short flicks count when
// the finger lifts, the bottom edge of the screen is ignored, and nothing is
// read while input is off. The side probe turns lane moves into their "side"
// and rocket variants.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/rider/scooter_controller.h"
#include "tests/rider/run_fixture.h"

namespace ridertest {
namespace {

struct Gesture {
    enum Kind { Begin, Move, End, Cancel } kind;
    float x = 0, y = 0;
};

struct SwipeCase {
    const char* what;
    int width, height;
    std::vector<Gesture> gestures;
    std::vector<int> codes;
};

std::ostream& operator<<(std::ostream& os, const SwipeCase& c) { return os << c.what; }

class TouchFixture : public RunFixture {
protected:
    void feed(const Gesture& g) {
        eng::InputState& in = rt().input;
        switch (g.kind) {
            case Gesture::Begin: in.touchBegin(1, {g.x, g.y}); break;
            case Gesture::Move: in.touchMove(1, {g.x, g.y}); break;
            case Gesture::End: in.touchEnd(1, {g.x, g.y}); break;
            case Gesture::Cancel: in.touchCancel(1); break;
        }
        step();
    }
    void swipe(float dx, float dy) {
        feed({Gesture::Begin, 640, 360});
        feed({Gesture::Move, 640 + dx, 360 + dy});
        feed({Gesture::End, 640 + dx, 360 + dy});
    }
    std::vector<int> codes() { return spyOn(scooter()).of("SetStrip"); }
    void nameSounds() {
        rider()->child("swso")->get<eng::AudioSource>()->clip.path = "test/swipe";
        rider()->child("juso")->get<eng::AudioSource>()->clip.path = "test/jump";
    }
    std::vector<std::string> sounds() { return {audio.history().begin(), audio.history().end()}; }
};

class SwipeTable : public TouchFixture, public ::testing::WithParamInterface<SwipeCase> {};

using G = Gesture;

TEST_P(SwipeTable, GivesTheStripCodes) {
    const SwipeCase& c = GetParam();
    screenW = c.width;
    screenH = c.height;
    startRun();
    spyOn(scooter());
    for (const Gesture& g : c.gestures) feed(g);
    EXPECT_EQ(codes(), c.codes);
}

// On 1280x720 a finger down must travel more than 106 pixels sideways or 45
// up or down; a lifted one more than 64 sideways or 30 up or down; touches
// starting at y 15 or below do not count.
INSTANTIATE_TEST_SUITE_P(
    Gestures, SwipeTable,
    ::testing::Values(
        SwipeCase{"right while down, once; lifting adds nothing", 1280, 720,
                  {{G::Begin, 640, 360}, {G::Move, 760, 360}, {G::Move, 900, 360}, {G::End, 900, 360}}, {1}},
        SwipeCase{"left while down", 1280, 720, {{G::Begin, 640, 360}, {G::Move, 520, 360}}, {-1}},
        SwipeCase{"a short flick moves when lifted", 1280, 720,
                  {{G::Begin, 640, 360}, {G::Move, 720, 360}, {G::End, 720, 360}}, {1}},
        SwipeCase{"a flick too short for the lift", 1280, 720,
                  {{G::Begin, 640, 360}, {G::Move, 700, 360}, {G::End, 700, 360}}, {}},
        SwipeCase{"a touch in the bottom strip is ignored", 1280, 720,
                  {{G::Begin, 640, 15}, {G::Move, 900, 15}, {G::End, 900, 15}}, {}},
        SwipeCase{"just above the bottom strip", 1280, 720, {{G::Begin, 640, 16}, {G::Move, 900, 16}}, {1}},
        SwipeCase{"up is a jump", 1280, 720, {{G::Begin, 640, 360}, {G::Move, 640, 410}}, {2}},
        SwipeCase{"down is a duck", 1280, 720, {{G::Begin, 640, 360}, {G::Move, 640, 310}}, {-2}},
        SwipeCase{"a short flick up jumps when lifted", 1280, 720,
                  {{G::Begin, 640, 360}, {G::Move, 640, 395}, {G::End, 640, 395}}, {2}},
        SwipeCase{"sideways wins over up", 1280, 720, {{G::Begin, 640, 360}, {G::Move, 760, 460}}, {1}},
        SwipeCase{"a cancelled touch reads like a lift", 1280, 720,
                  {{G::Begin, 640, 360}, {G::Move, 560, 360}, {G::Cancel}}, {-1}},
        SwipeCase{"two swipes, two moves", 1280, 720,
                  {{G::Begin, 640, 360}, {G::Move, 760, 360}, {G::End, 760, 360},
                   {G::Begin, 640, 360}, {G::Move, 520, 360}, {G::End, 520, 360}}, {1, -1}},
        // 1920x1080: 160 sideways while down, 96 when lifted.
        SwipeCase{"a bigger screen needs a longer swipe", 1920, 1080,
                  {{G::Begin, 960, 540}, {G::Move, 1110, 540}}, {}},
        SwipeCase{"... which still counts when lifted", 1920, 1080,
                  {{G::Begin, 960, 540}, {G::Move, 1110, 540}, {G::End, 1110, 540}}, {1}}));

class TouchTest : public TouchFixture {};

TEST_F(TouchTest, KeysMoveWithoutTheSwipeSound) {
    startRun();
    nameSounds();
    spyOn(scooter());
    key(eng::Key::D);
    key(eng::Key::A);
    key(eng::Key::S);
    EXPECT_EQ(codes(), (std::vector<int>{1, -1, -2}));
    EXPECT_TRUE(sounds().empty());
    key(eng::Key::W);
    EXPECT_EQ(codes(), (std::vector<int>{1, -1, -2, 2}));
    EXPECT_EQ(sounds(), std::vector<std::string>{"test/jump"});
}

TEST_F(TouchTest, SwipesPlayTheirSounds) {
    startRun();
    nameSounds();
    spyOn(scooter());
    swipe(-200, 0);  // left from the middle
    swipe(-200, 0);  // left again from the left lane: nothing moves, the sound still plays
    swipe(0, -100);
    swipe(0, 100);
    EXPECT_EQ(codes(), (std::vector<int>{-1, -1, -2, 2}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{"test/swipe", "test/swipe", "test/swipe", "test/jump"}));
    EXPECT_EQ(scooter()->get<game::ScooterController>()->strip, -1);
}

TEST_F(TouchTest, NothingIsReadWhileInputIsOff) {
    startRun();
    spyOn(scooter());
    eng::send(rider(), eng::Name("NoTouch"));
    swipe(200, 0);
    key(eng::Key::D);
    // A finger that went down while input was off is not tracked afterwards.
    feed({G::Begin, 640, 360});
    eng::send(rider(), eng::Name("AbleTouch"));
    feed({G::Move, 900, 360});
    feed({G::End, 900, 360});
    EXPECT_TRUE(codes().empty());
    key(eng::Key::D);
    EXPECT_EQ(codes(), std::vector<int>{1});
}

TEST_F(TouchTest, TheSideProbeLooksLeftForSideObjects) {
    struct Case {
        const char* tag;
        float z;     // centre of a thin wall beside the rider
        int vState;
        int left, right;
    };
    const Case cases[] = {
        {"side", -25, 0, 61, 62},   // within 40 to the left
        {"side", -60, 0, -1, 1},    // too far
        {"side", 25, 0, -1, 1},     // on the right: the probe looks left only
        {"engel", -25, 0, -1, 1},   // something else in the way
        {"side", -25, 4, 71, 72},   // on a rocket the probe is not cast
    };
    for (const Case& c : cases) {
        for (const bool right : {false, true}) {
            startRun();
            values().vState = c.vState;
            placeVolume("wall", c.tag, {riderX() + 40, 8, c.z}, {300, 20, 4});
            spyOn(scooter());
            key(right ? eng::Key::D : eng::Key::A);
            const std::vector<int> got = codes();
            ASSERT_FALSE(got.empty()) << c.tag << " " << c.z;
            EXPECT_EQ(got.front(), right ? c.right : c.left)
                << c.tag << " at z " << c.z << (right ? ", moving right" : ", moving left");
        }
    }
}

TEST_F(TouchTest, JumpsOnAndOntoVehicleRoofs) {
    startRun();
    MessageSpy& head = spyOn(at("h/v"));
    spyOn(scooter());
    values().vState = 1;  // climbing onto a roof: only the hop of h
    key(eng::Key::W);
    EXPECT_EQ(stateOf(at("h")), "bjmp");
    EXPECT_TRUE(codes().empty());
    step(30);
    values().vState = 2;  // on the roof: the vehicle head checks the jump
    key(eng::Key::W);
    EXPECT_EQ(codes(), std::vector<int>{2});
    EXPECT_EQ(head.count("CheckJumpOnBus"), 1);
}

TEST_F(TouchTest, BuildsTheChosenScooterAndSetsTheFrameRate) {
    for (const auto& [saved, expected] :
         {std::pair{2, "mo2"}, std::pair{3, "mo3"}, std::pair{4, "mo0"}, std::pair{-1, "mo0"}}) {
        store.setInt("scoud", saved);
        store.setInt("acsctrid", 1);  // not the key the run reads
        startRun();
        ASSERT_NE(model(), nullptr);
        // The model keeps the parts of its own template: its frame tells them apart.
        const bool hasTopBox = model()->find("frame/topbox") != nullptr;
        const bool hasScreen = model()->find("frame/screen") != nullptr;
        EXPECT_EQ(hasTopBox, std::string(expected) == "mo2") << saved;
        EXPECT_EQ(hasScreen, std::string(expected) == "mo3") << saved;
        EXPECT_EQ(scooter()->get<game::ScooterController>()->chr.get(), model());
        EXPECT_EQ(rt().clock.targetFrameRate(), 60);
    }
}

}  // namespace
}  // namespace ridertest
