// The letters of the word of the day in the run: the letters board, the
// letter pickup's letter, counting a pickup, and the achievement notices
// that share the screen with the booster bars.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_elements.h"
#include "game/progression/achievements/achievement_controller.h"
#include "game/runflow/set_word_char.h"
#include "game/runflow/word_on_game.h"
#include "tests/runflow/runflow_fixture.h"

namespace {

// Drives the letters board and the achievement notices in a started run and checks both the screen
// and the stored strings. The board tests store a word and how many of its letters are collected,
// start a run, then send messages or set the run's values and step frames until the clips or the
// periodic check have done their work. Letters, notices and booster bars compete for the same
// screen space, with barState telling whether it is taken, so several tests turn on which comes
// first. The letter pickup's functions are static and are tested without a run.
constexpr int kMoveFrames = 60;  // the board's "move" clip and a little

class WordBoardTest : public runflowtest::RunFlowFixture {
protected:
    // Both values must be in the store before the run starts, as the board is laid out from them.
    // It can be called again within a test to start another run on the same store.
    void startWith(const std::string& word, int useword) {
        store.setString("wordofday", word);
        store.setInt("useword", useword);
        startRun();
    }
    eng::GameObject* board() { return ui("word"); }
    eng::GameObject* slot(int i) { return ui("word/wb/lttr/" + std::to_string(i)); }
    // Orange is (1, 0.8, 0). Green is checked within a narrow band because 0.8 has no exact float
    // value. A slot without a Text counts as not orange.
    bool orange(int i) {
        const auto* t = slot(i)->get<eng::Text>();
        return t && t->color.r == 1 && t->color.g > 0.79f && t->color.g < 0.81f && t->color.b == 0;
    }
    void letter() { send(hud(), "WordTaked"); }
    void send(eng::GameObject* o, const char* name) { eng::send(o, eng::Name(name)); }
};

TEST_F(WordBoardTest, TheBoardLaysItsSlotsOutForTheWordsLength) {
    struct Case {
        const char* word;
        int shown;
        float firstX;
    };
    // The first slot does not move by an even step: each longer word shifts it 34, then 42, then
    // 32 further left, so every length from 4 to 7 has its own row.
    const Case cases[] = {{"BIKE", 4, -114}, {"SUPER", 5, -148}, {"SCOTER", 6, -190}, {"ABCDEFG", 7, -222}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        startWith(c.word, 0);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(shown(slot(i)), i < c.shown) << i;
        EXPECT_FLOAT_EQ(slot(0)->localPosition().x, c.firstX);
        EXPECT_FLOAT_EQ(slot(0)->localPosition().y, 8);
        EXPECT_EQ(text(slot(c.shown - 1)), std::string(1, c.word[c.shown - 1]));
    }
}

TEST_F(WordBoardTest, CollectedLettersAreOrangeAndACompleteWordHidesTheBoard) {
    startWith("PIZZA", 2);
    EXPECT_TRUE(shown(board()));
    EXPECT_TRUE(orange(0));
    EXPECT_TRUE(orange(1));
    EXPECT_FALSE(orange(2));
    startWith("PIZZA", 5);
    EXPECT_FALSE(shown(board())) << "a complete word needs no board";
    startWith("", 0);
    EXPECT_FALSE(shown(board())) << "no word, no board";
}

TEST_F(WordBoardTest, APickupCountsALetterLightsItAndTheLastCompletesTheWordOnce) {
    startWith("BIKE", 3);
    letter();
    // Read before any frame is stepped: the count must be stored at the pickup itself, while the
    // colour, lttrCount and the "cmp" state are checked once the clip has run.
    EXPECT_EQ(store.getInt("useword"), 4);
    EXPECT_EQ(stateOf(board()), "move");
    step(kMoveFrames);
    EXPECT_TRUE(orange(3));
    EXPECT_EQ(values().lttrCount, 1);
    EXPECT_EQ(stateOf(board()), "cmp");
    // The second field is the count and the third its limit. One finished word counts toward two
    // achievements, with limits of 5 and 10.
    EXPECT_EQ(store.getString("achvmt7"), "0;1;5;30;");
    EXPECT_EQ(store.getString("achvmt14"), "0;1;10;50;");

    // A letter still on the course after the word is complete counts nothing.
    letter();
    step(kMoveFrames);
    EXPECT_EQ(store.getInt("useword"), 4);
    EXPECT_EQ(store.getString("achvmt7"), "0;1;5;30;");
}

TEST_F(WordBoardTest, ABoosterBarCuttingTheLettersClipShortLosesNoLetter) {
    startWith("BIKE", 3);
    letter();
    step(3);  // the twinkle has sounded
    ASSERT_EQ(values().barState, 1);
    send(ui("bares"), "ShowMagnet");  // a magnet picked up right after the letter
    // Only 8 frames have passed since the letter, far short of the 60 allowed for its clip, so the
    // interruption itself must finish the letter's work.
    step(5);
    EXPECT_TRUE(orange(3));
    EXPECT_EQ(values().lttrCount, 1);
    EXPECT_EQ(stateOf(board()), "cmp");
    EXPECT_EQ(store.getString("achvmt7"), "0;1;5;30;");
    // Steps past the point where the cut clip would have ended; a second finish there would make
    // lttrCount 2.
    step(kMoveFrames * 2);
    EXPECT_EQ(values().lttrCount, 1) << "drawn once";
    EXPECT_EQ(store.getString("achvmt7"), "0;1;5;30;") << "the word counted once";
}

TEST_F(WordBoardTest, ANoticeDuringABoosterBarWaitsAndOnlyTheLastIsShown) {
    startWith("SUPER", 0);
    send(ui("bares"), "ShowMagnet");
    step();
    auto* b = board()->get<game::WordOnGame>();
    // Each pair is an achievement's number and the limit reached. Only one notice can be held, so
    // the second replaces the first and newAch stays 1.
    b->SetAchBar({0, 100});
    b->SetAchBar({9, 20});
    EXPECT_EQ(b->newAch, 1);
    EXPECT_NE(stateOf(board()), "ach");
    // The bar runs out (10 s) and the held notice follows.
    ASSERT_TRUE(stepUntil([&] { return stateOf(board()) == "ach"; }, 13 * 60)) << "the notice never came";
    EXPECT_EQ(text(ui("word/bars/cap")), "Reach 20 Multiplier!");
    // Once the notice has gone, barState must be back at 0, or the screen space would still count
    // as taken.
    step(3 * 60);
    EXPECT_EQ(b->achState, 0);
    EXPECT_EQ(values().barState, 0);
}

TEST_F(WordBoardTest, AReachedLevelIsSavedAtOnceAndAnnouncedEvenWithTheWordComplete) {
    startWith("SUPER", 5);
    values().collect = 120;
    // The check runs only every kCheckEvery frames, so stepping one more makes sure it has run.
    step(game::AchievementController::kCheckEvery + 1);
    EXPECT_EQ(store.getString("achvmt0"), "0;100;100;20;") << "saved at the limit, not 120";
    // The notice comes up in "achok" because a complete word keeps the letters board hidden.
    EXPECT_EQ(text(ui("achok/bar/cap")), "Collect 100 Total Golds!");
    EXPECT_EQ(stateOf(ui("achok")), "come");
}

TEST_F(WordBoardTest, TheRunsTotalsAreAddedOnceAtItsEnd) {
    // Starts at 37 so that the expected 39 shows the run's 2 letters being added to the stored
    // count and not replacing it.
    store.setString("achvmt2", "1;37;50;30;");
    startWith("SUPER", 0);
    values().collect = 30;
    values().point = 4000;
    values().lttrCount = 2;
    values().magCount = 1;
    eng::send(hud(), eng::Name("SaveAchValues"));
    // The second save must add nothing; otherwise the 30 golds would be stored as 60.
    eng::send(hud(), eng::Name("SaveAchValues"));
    EXPECT_EQ(store.getString("achvmt0"), "0;30;100;20;");
    EXPECT_EQ(store.getString("achvmt10"), "0;30;2000;20;");
    EXPECT_EQ(store.getString("achvmt2"), "1;39;50;30;");
    EXPECT_EQ(store.getString("achvmt3"), "0;4000;10000;250;");
    EXPECT_EQ(store.getString("achvmt4"), "0;1;25;20;");
    EXPECT_EQ(store.getString("achvmt5"), "") << "the high score counts at home";
    EXPECT_EQ(store.getString("achvmt6"), "") << "nothing to add, nothing written";
    step(game::AchievementController::kCheckEvery + 1);
    EXPECT_EQ(store.getString("achvmt0"), "0;30;100;20;") << "the check ends with the save";
}

TEST(LetterPickup, ShowsTheNextLetterAsADotGrid) {
    // Letters count from A as 0, so the Z at position 2 gives 25 and the P at position 0 gives 15.
    EXPECT_EQ(game::SetWordChar::letterIndex("PIZZA", 2), 25);
    EXPECT_EQ(game::SetWordChar::letterIndex("PIZZA", 0), 15);
    EXPECT_EQ(game::SetWordChar::letterIndex("P?ZZA", 1), 0) << "outside A..Z shows A";
    EXPECT_EQ(game::SetWordChar::letterIndex("PIZZA", 5), 0) << "past the end";
    // A: the top row .XXX., the middle row XXXXX; Z: a full top and bottom row.
    const char* a[7] = {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"};
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(game::SetWordChar::dot(0, c, r), a[r][c] == 'X') << r << "," << c;
    for (int c = 0; c < 5; ++c) {
        EXPECT_TRUE(game::SetWordChar::dot(25, c, 0));
        EXPECT_TRUE(game::SetWordChar::dot(25, c, 6));
    }
}

}  // namespace
