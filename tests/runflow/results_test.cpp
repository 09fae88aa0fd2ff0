// The results screen: the score counted up in steps and snapped to the total,
// the level bar raising the multiplier level, the carried score, the coins
// and the bonus video, the multiplier digits, the screen shapes, the rider
// standing on the screen and the buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene3d/shape.h"
#include "game/core/grouped_number.h"
#include "game/runflow/final_cnvs_manager.h"
#include "game/runflow/mp_designer.h"
#include "game/runflow/multiplier_levels.h"
#include "tests/runflow/runflow_fixture.h"

namespace runflowtest {
namespace {

// Opens the results without a crash and follows the count. The score comes first, then the coins,
// then the screen is idle: countScore() returns once the score is through, countDone() only at the
// end of it all. Tests call startRun() before open(), as the screen belongs to the run's scene.
class ResultsTest : public RunFlowFixture {
protected:
    game::FinalCnvsManager& screen() { return *results()->get<game::FinalCnvsManager>(); }
    // The results as the run's camera opens them, counting from the next frame.
    void open(int score, int coins) {
        results()->setActive(true);
        // The values have to be there before the counter starts on them. This message alone
        // already stores the carried score, which a test below relies on.
        eng::send(results(), eng::Name("SetStatics"), std::vector<int>{score, coins, 0});
        eng::send(results(), eng::Name("EnableCounter"));
    }
    std::string scoreText() { return text(onResults("endscene/score/txt")); }
    std::string coinText() { return text(onResults("endscene/coins/txt")); }
    // The score texts shown, one per change, until the score is counted
    // (level-ups included).
    std::vector<std::string> countScore(int maxFrames = 2000) {
        std::vector<std::string> seen;
        stepUntil(
            [&] {
                // The text is noted before the end is checked, so the last one, the total, is in
                // the list too.
                const std::string t = scoreText();
                if (seen.empty() || seen.back() != t) seen.push_back(t);
                // Both are needed: the score may be through while sceneActive still holds the
                // screen up.
                return screen().sayid != game::FinalCnvsManager::kCountingScore && screen().sceneActive == 0;
            },
            maxFrames);
        return seen;
    }
    bool countDone() {
        // False if the screen is not idle within 3000 frames, so callers assert it.
        return stepUntil([&] { return screen().sayid == game::FinalCnvsManager::kIdle; }, 3000);
    }
};

// One score with the count expected for it. The steps are those that show a number below the
// total; the total is expected after them on its own. For 1024 that is 31 steps of 32, up to 992,
// and then 1024, though the score is divided by 32.
struct ScoreCountCase {
    int score;
    int step;   // score per step
    int steps;  // steps before the snap to the total
};

std::ostream& operator<<(std::ostream& os, const ScoreCountCase& c) { return os << "score " << c.score; }

class ScoreCount : public ResultsTest, public ::testing::WithParamInterface<ScoreCountCase> {};

// 24 steps below 1024, 32 below 4096, 40 below 8192, else 48; each step adds
// the score over the steps (whole), and the count snaps to the total once
// less than a step is left. A score of 99 therefore shows 4, 8, ..., 96, 99.
TEST_P(ScoreCount, StepsUpAndSnapsToTheTotal) {
    const ScoreCountCase& c = GetParam();
    store.setInt("scrmltp", 30);  // a level far from its next: no level-up in the way
    startRun();
    open(c.score, 5);
    // The count shows 0 before its first step. A score of 0 never leaves it, so the total is not
    // expected a second time.
    std::vector<std::string> expected{"0"};
    for (int k = 1; k <= c.steps; ++k) expected.push_back(game::groupedNumber(k * c.step));
    if (c.score != 0) expected.push_back(game::groupedNumber(c.score));
    EXPECT_EQ(countScore(), expected);
    EXPECT_EQ(screen().cntsc, c.score);
}

// The scores sit on the edges where the number of steps changes: 1023 goes by 1023 / 24 = 42 up to
// 1008, while 4096 goes by 4096 / 40 = 102 up to 4080 before the snap.
INSTANTIATE_TEST_SUITE_P(Scores, ScoreCount,
                         ::testing::Values(ScoreCountCase{99, 4, 24}, ScoreCountCase{1023, 42, 24}, ScoreCountCase{1024, 32, 31},
                                           ScoreCountCase{4096, 102, 40}, ScoreCountCase{8192, 170, 48},
                                           ScoreCountCase{10, 1, 9},        // fewer points than steps: by ones
                                           ScoreCountCase{0, 1, 0},
                                           ScoreCountCase{1000000, 20833, 48}));

TEST_F(ResultsTest, TheCoinsCountAfterTheScoreAndANoCoinRunShowsOne) {
    startRun();
    open(300, 7);
    countScore();
    // The coins have not moved while the score was counting.
    EXPECT_EQ(coinText(), "0");
    std::vector<std::string> seen;
    stepUntil(
        [&] {
            if (seen.empty() || seen.back() != coinText()) seen.push_back(coinText());
            return screen().sayid == game::FinalCnvsManager::kIdle;
        },
        100);
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));

    // The same screen is opened again, so the 7 of the first count must not stay either.
    open(300, 0);
    ASSERT_TRUE(countDone());
    EXPECT_EQ(coinText(), "1");
}

TEST_F(ResultsTest, TheCarriedScoreIsStoredWhenTheValuesArrive) {
    store.setInt("crryttlscr", 300);
    store.setInt("scrmltp", 3);
    startRun();
    // Not open(): without EnableCounter nothing counts, so what is stored comes from SetStatics
    // alone.
    results()->setActive(true);
    eng::send(results(), eng::Name("SetStatics"), std::vector<int>{250, 4, 0});
    EXPECT_EQ(store.getInt("crryttlscr"), 550) << "before any of the count is seen";
    // The store already holds 300 + 250 = 550, but the bar still starts from the old 300, out of
    // the 4000 that level 3 takes.
    EXPECT_FLOAT_EQ(onResults("endscene/level/bar/fill")->get<eng::Image>()->fill, 300.0f / 4000);
}

// A stored level and carried score, a run's score, and what is left when the count is over. Level
// 1 with 1990 carried and 30 scored: 10 points fill the 2000, the level becomes 2 and 20 are
// carried on.
struct ResultsLevelCase {
    int level, carried, score;
    int expectedLevel;
    int expectedCarried;  // -1: not checked
    bool fills;           // the bar fills at least once
};

std::ostream& operator<<(std::ostream& os, const ResultsLevelCase& c) {
    return os << "level " << c.level << " carried " << c.carried << " score " << c.score;
}

class LevelBar : public ResultsTest, public ::testing::WithParamInterface<ResultsLevelCase> {};

TEST_P(LevelBar, RaisesTheLevelEachTimeItFills) {
    const ResultsLevelCase& c = GetParam();
    store.setInt("scrmltp", c.level);
    store.setInt("crryttlscr", c.carried);
    startRun();
    open(c.score, 3);
    // Read before the count, because a level-up leaves the burst shown; checked after it together
    // with the rest.
    const std::string burst = shown(onResults("endscene/score/burst")) ? "shown" : "hidden";
    // Twice the usual limit, as a count may stop for several level-ups.
    countScore(4000);
    EXPECT_EQ(store.getInt("scrmltp"), c.expectedLevel);
    if (c.expectedCarried >= 0) {
        EXPECT_EQ(store.getInt("crryttlscr"), c.expectedCarried);
    }
    EXPECT_EQ(screen().cntsc, c.score);
    EXPECT_EQ(burst, "hidden");
    EXPECT_EQ(shown(onResults("endscene/score/burst")), c.fills) << "a level-up shows the burst";
    // The bar shows what is carried toward the next level.
    if (c.expectedCarried >= 0 && c.expectedLevel < game::kTopMultiplierLevel) {
        // Level 3 with 1000 carried gives 1000 / 4000 = 0.25. The cast keeps the division from
        // being a whole one. At the top level there is no next level to measure against, so the
        // bar is not checked there.
        EXPECT_NEAR(onResults("endscene/level/bar/fill")->get<eng::Image>()->fill,
                    static_cast<float>(c.expectedCarried) / game::multiplierLimit(c.expectedLevel), 1e-4);
    }
}

// In the last two cases 89990000 + 20000 = 90010000 passes the limit. Level 49 still fills its bar
// and shows the burst, but its number does not rise.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelBar,
    ::testing::Values(ResultsLevelCase{5, 0, 500, 5, 500, false},           // far from the limit of 8000
                      ResultsLevelCase{1, 1990, 30, 2, 20, true},           // 10 fill level 1's 2000
                      ResultsLevelCase{1, 1990, 10, 2, 0, true},            // filled exactly, in the last step
                      ResultsLevelCase{1, 0, 6000, 3, 1000, true},          // fills twice: 2000, then 3000
                      ResultsLevelCase{1, 1500, 4000, 3, 500, true},        // 500 and 3000 fill two bars
                      ResultsLevelCase{2, 0, 8000, 4, 1000, true},          // 3000 and 4000
                      ResultsLevelCase{48, 89990000, 20000, 49, -1, true},  // the last level up
                      ResultsLevelCase{49, 89990000, 20000, 49, -1, true})); // and it stays there

// A level, the digit sprites expected from left to right, and where the group of digits then
// stands.
struct DigitCase {
    int level;
    std::vector<std::string> digits;  // sprites of f, s, t that show
    eng::Vec2 place;
};

std::ostream& operator<<(std::ostream& os, const DigitCase& c) { return os << "level " << c.level; }

class MultiplierDigits : public ResultsTest, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(MultiplierDigits, ShowTheLevel) {
    store.setInt("scrmltp", GetParam().level);
    startRun();
    results()->setActive(true);
    // The digits need only the screen active and one frame; no score has been handed over.
    step();
    eng::GameObject* mp = onResults("endscene/score/mp");
    std::vector<std::string> digits;
    // Hidden places are left out, whatever sprite they hold: level 7 gives f alone, level 12 gives
    // 1 in f and 2 in s.
    for (const char* d : {"f", "s", "t"})
        if (shown(mp->child(d))) digits.push_back(mp->child(d)->get<eng::Image>()->sprite.path);
    EXPECT_EQ(digits, GetParam().digits);
    // The group moves left and down as digits are added: x is -80 for one, -154 for two and -240
    // for three.
    EXPECT_EQ(mp->localPosition().x, GetParam().place.x);
    EXPECT_EQ(mp->localPosition().y, GetParam().place.y);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, MultiplierDigits,
    ::testing::Values(DigitCase{1, {"textures/digits/1"}, {-80, -20}}, DigitCase{7, {"textures/digits/7"}, {-80, -20}},
                      DigitCase{12, {"textures/digits/1", "textures/digits/2"}, {-154, -32}},
                      DigitCase{49, {"textures/digits/4", "textures/digits/9"}, {-154, -32}},
                      DigitCase{123, {"textures/digits/1", "textures/digits/2", "textures/digits/3"}, {-240, -46}}));

TEST_F(ResultsTest, TheStandingDigitsReadANeverSetLevelAsOne) {
    startRun();
    // The designer is tried on an object built by hand, with the three child images it looks for
    // by name. Its sprites go in by digit, nmbrs[3] being the 3, before the first frame uses them.
    eng::GameObject* digits = rt().world.create("level");
    for (const char* d : {"f", "s", "t"}) rt().world.create(d, digits)->add<eng::Image>();
    auto* designer = digits->add<game::MpDesigner>();
    for (int i = 0; i < 10; ++i) designer->nmbrs.push_back({"textures/digits/" + std::to_string(i)});
    step();
    // The missing level is not only shown as 1 but also written to the store.
    EXPECT_EQ(store.getInt("scrmltp"), 1);
    EXPECT_EQ(digits->child("f")->get<eng::Image>()->sprite.path, "textures/digits/1");
    EXPECT_FALSE(digits->child("s")->activeSelf());
    EXPECT_EQ(digits->localPosition().x, -244);

    store.setInt("scrmltp", 23);
    // The message makes the designer read the level again: 23 brings the second digit in and moves
    // the group further left.
    eng::send(digits, eng::Name("SetMpText"));
    EXPECT_EQ(digits->child("s")->get<eng::Image>()->sprite.path, "textures/digits/3");
    EXPECT_EQ(digits->localPosition().x, -328);
    EXPECT_EQ(digits->localPosition().y, -25);
}

TEST_F(ResultsTest, TheBonusVideoAddsFiveHundredCoinsOnce) {
    store.setInt("gold", 20);
    startRun();
    step(125);  // a video is ready
    open(200, 8);
    ASSERT_TRUE(countDone());
    EXPECT_TRUE(shown(onResults("endscene/bonusbg/bideo/icn")));
    tap(onResults("endscene/bonusbg/bideo"));
    EXPECT_EQ(values().watchState, 9);
    // The reward comes some frames after the tap, when the video is over.
    ASSERT_TRUE(stepUntil([&] { return store.getInt("gold") != 20; }, 400));
    // The coin text counts on from 8 once the reward is in, so the screen has to come to rest
    // again before it is read.
    ASSERT_TRUE(countDone());
    // 20 + 500: the 8 coins given to open() are shown on the screen but not added to the gold
    // here.
    EXPECT_EQ(store.getInt("gold"), 520);
    EXPECT_EQ(values().bonusVideo, 0);
    EXPECT_EQ(coinText(), "508");
    step(60);
    EXPECT_EQ(store.getInt("gold"), 520) << "once per reward";
}

// Until a video is ready the button shows its loading sign in place of the icon and caption; after
// 130 more frames they have changed places.
TEST_F(ResultsTest, TheBonusButtonWaitsForAVideo) {
    startRun();
    open(200, 8);
    step();
    EXPECT_FALSE(shown(onResults("endscene/bonusbg/bideo/icn")));
    EXPECT_FALSE(shown(onResults("endscene/bonusbg/bideo/tch")));
    EXPECT_TRUE(shown(onResults("endscene/bonusbg/bideo/load")));
    step(130);
    EXPECT_TRUE(shown(onResults("endscene/bonusbg/bideo/icn")));
    EXPECT_TRUE(shown(onResults("endscene/bonusbg/bideo/tch")));
    EXPECT_FALSE(shown(onResults("endscene/bonusbg/bideo/load")));
}

struct ShapeCase {
    int w, h;
    int type;
};

std::ostream& operator<<(std::ostream& os, const ShapeCase& c) { return os << c.w << "x" << c.h; }

class ScreenShapes : public ResultsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ScreenShapes, TallScreensRaiseTheRiderAndBackThePanel) {
    // The size has to be set before the run starts, as the session is built with it.
    screenW = GetParam().w;
    screenH = GetParam().h;
    startRun();
    results()->setActive(true);
    EXPECT_EQ(screen().fcreenType, GetParam().type);
    const bool tall = GetParam().type == 1 || GetParam().type == 2;
    EXPECT_EQ(shown(onResults("endscene/dbg")), tall);
    // It is the image that is switched off on tall screens; the object itself is not asked about.
    EXPECT_EQ(onResults("endscene/downest")->get<eng::Image>()->enabled(), !tall);
    EXPECT_EQ(stateOf(onResults("endscene")), tall ? "gcome" : "slide");
    const eng::Vec3 head = onResults("head")->localPosition();
    // Only the two tall types have a fixed place to check, the taller screen with its rider higher
    // and further back.
    if (GetParam().type == 1) {
        EXPECT_EQ(head, (eng::Vec3{0, 106, -3700}));
    } else if (GetParam().type == 2) {
        EXPECT_EQ(head, (eng::Vec3{0, 96, -3640}));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapes,
                         ::testing::Values(ShapeCase{1000, 2100, 1}, ShapeCase{1000, 2000, 2}, ShapeCase{1000, 1800, 0},
                                           ShapeCase{1280, 720, 3}, ShapeCase{1000, 1670, 3}));

TEST_F(ResultsTest, TheChosenRiderStandsOnTheResults) {
    store.setInt("actcharid", 5);
    store.setInt("scoud", 2);
    startRun();
    // Kept from before the crash, so that the checks below can tell the very objects of the run
    // from copies of them.
    const eng::ObjRef ridden(model());
    const eng::ObjRef itsRider(character());
    const eng::Vec3 shadowScale = model()->child("sha")->localScale();
    crash(120, 2);
    // The continue offer is left alone, so the wait covers its appearance and its whole countdown,
    // 60 + 420 frames.
    ASSERT_TRUE(stepUntil([&] { return resultsShown(); }, kOfferFrames + kCountdownFrames));
    step(2);

    eng::GameObject* stand = onResults("head/chr");
    eng::GameObject* holder = stand->child("vhr");
    ASSERT_NE(holder, nullptr) << "the rider model is on the results";
    EXPECT_EQ(holder->child("moto"), ridden.get()) << "the scooter ridden in the run";
    EXPECT_EQ(holder->find("moto/chr"), itsRider.get()) << "and its rider";
    EXPECT_EQ(holder->localPosition(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(holder->localScale(), (eng::Vec3{10, 10, 10}));
    EXPECT_EQ(holder->find("moto/sha")->localScale(), shadowScale) << "the shadow stays under the wheels";
    EXPECT_TRUE(onResults("head")->get<eng::Animator>()->enabled());
    EXPECT_FALSE(shown(hud()));

    // In the world it stands in front of the camera, in the lower left part
    // of the screen where the head's rectangle is.
    eng::GameObject* cam = camera();
    // Brought into the camera's own space, where x is the distance ahead, y is up and z runs
    // across the screen.
    const eng::Vec3 seen = cam->worldMatrix().inverse().point(stand->worldPosition());
    // Half the vertical field of view, in radians. With a field of 60 degrees, a point 10 ahead
    // sees 5.77 up to the screen's edge, so y = -2.89 gives up = -0.5; across is widened by the
    // screen's width over its height.
    const float tanHalf = std::tan(cam->get<eng::Camera>()->fov * 0.5f * 3.14159265f / 180);
    const float across = seen.z / (seen.x * tanHalf * screenW / screenH);  // -1 left edge .. 1 right edge
    const float up = seen.y / (seen.x * tanHalf);
    // Needed for the rest to mean anything: behind the camera the distance is negative and the
    // signs of both shares turn round.
    EXPECT_GT(seen.x, 0);
    EXPECT_LT(across, -0.2f);
    EXPECT_GT(across, -1);
    EXPECT_LT(up, 0);
    EXPECT_GT(up, -1);
}

struct ButtonCase {
    const char* button;
    int scene;
};

std::ostream& operator<<(std::ostream& os, const ButtonCase& c) { return os << c.button; }

class ResultButtons : public ResultsTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ResultButtons, LeadToTheirScene) {
    startRun();
    // Any value but 0 will do; it shows which button clears it.
    values().timeMission = 12;
    open(100, 1);
    step();
    tap(onResults(std::string("endscene/buttons/") + GetParam().button));
    EXPECT_EQ(rt().sceneIndex(), GetParam().scene);
    // "go" and "retry" lead to the same scene, and this is what tells them apart: only "retry"
    // sets the value back to 0. The std::string makes the comparison one of text, not of pointers.
    EXPECT_EQ(values().timeMission, std::string(GetParam().button) == "retry" ? 0 : 12);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ResultButtons,
                         ::testing::Values(ButtonCase{"home", 0}, ButtonCase{"go", 1}, ButtonCase{"retry", 1}));

}  // namespace
}  // namespace runflowtest
