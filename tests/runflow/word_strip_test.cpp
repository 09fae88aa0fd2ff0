// The word strip as a run begins: the word of the day in letter pictures,
// the collected ones lit, and gone again by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/ui_elements.h"
#include "game/progression/daily/daily_rules.h"
#include "tests/runflow/runflow_fixture.h"

namespace {

constexpr int kStripFrames = 170;  // the strip's clip (2.6 s) and a little
constexpr int kGiftFrames = 160;   // the gift panel's clip (2.4 s) and a little

class WordStripTest : public runflowtest::RunFlowFixture {
protected:
    void startWith(const std::string& word, int useword) {
        store.setString("wordofday", word);
        store.setInt("useword", useword);
        startRun();
    }
    // A word assigned on day number `stamp` (its day of the year 100).
    void wordOfDay(const std::string& word, int useword, int stamp) {
        store.setString("wordofday", word);
        store.setInt("useword", useword);
        store.setInt("safeday", 100);
        store.setInt("safedate", stamp);
    }
    eng::GameObject* strip() { return ui("wordstrip"); }
    eng::GameObject* gift() { return ui("wift"); }
    eng::GameObject* slot(int i) { return ui("wordstrip/" + std::to_string(i)); }
    static std::string picture(const eng::GameObject* o) {
        const auto* image = o ? o->get<eng::Image>() : nullptr;
        return image ? image->sprite.path : "<no image>";
    }
    bool played(const std::string& clip) const {
        const auto& h = audio.history();
        return std::find(h.begin(), h.end(), clip) != h.end();
    }
};

TEST_F(WordStripTest, TheStripLaysOutTheWordAndLightsTheCollectedLetters) {
    struct Case {
        const char* word;
        int useword;
        float firstX;
    };
    const Case cases[] = {{"RUN", 1, -86}, {"BIKE", 0, -130}, {"PIZZA", 2, -172}, {"SCOTER", 6, -218}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        startWith(c.word, c.useword);
        const int n = static_cast<int>(std::string(c.word).size());
        for (int i = 0; i < 6; ++i) EXPECT_EQ(shown(slot(i)), i < n) << i;
        EXPECT_FLOAT_EQ(slot(0)->localPosition().x, c.firstX);
        EXPECT_FLOAT_EQ(slot(n - 1)->localPosition().x, -c.firstX);
        // Before the clip lights them every letter is not yet collected.
        const std::string last = std::to_string(c.word[n - 1] - 'A');
        EXPECT_EQ(picture(slot(0)->child("in")), "textures/task/unfoc/" + std::to_string(c.word[0] - 'A'));
        step(45);  // past SetWordCnvs
        for (int i = 0; i < n; ++i) {
            const std::string code = std::to_string(c.word[i] - 'A');
            const bool lit = i < c.useword;
            EXPECT_EQ(picture(slot(i)), lit ? "task/slotok" : "task/slot") << i;
            EXPECT_EQ(picture(slot(i)->child("in")), (lit ? "textures/task/foc/" : "textures/task/unfoc/") + code) << i;
        }
        EXPECT_TRUE(played("ui/go")) << "the strip shows its progress with a sound";
    }
}

TEST_F(WordStripTest, TheStripGoesByItselfAndChangesNothingStored) {
    store.setInt("pizza", 10);
    startWith("SUPER", 2);
    step(kStripFrames);
    EXPECT_FALSE(shown(strip()));
    EXPECT_TRUE(played("ui/tick")) << "it closes with a sound";
    EXPECT_EQ(store.getInt("pizza"), 10);
    EXPECT_EQ(store.getInt("useword"), 2);
}

// The run's word gift: one slice for each completed word, paid by the first
// run that starts with it complete, whatever happens to the runs after.
TEST_F(WordStripTest, ACompletedWordPaysOneSliceOnceAcrossRunsAndRestarts) {
    store.setInt("pizza", 10);
    struct Run {
        const char* what;
        const char* word;
        int useword;
        int stamp;
        bool giftShown;
        int pizzaAfter;
    };
    const Run runs[] = {
        {"the word is incomplete", "SUPER", 4, 20400, false, 10},
        {"the first run after the word is complete", "SUPER", 5, 20400, true, 11},
        {"the next run (a new session on the same profile)", "SUPER", 5, 20400, false, 11},
        {"the next word, still incomplete", "SCOTER", 2, 20401, false, 11},
        {"the next word, complete", "SCOTER", 6, 20401, true, 12},
        {"a profile stamped with the day of the year only", "JULY", 4, 0, true, 13},
        {"and its next run", "JULY", 4, 0, false, 13},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.what);
        wordOfDay(r.word, r.useword, r.stamp);
        startRun();
        step(kStripFrames);
        EXPECT_FALSE(shown(strip()));
        EXPECT_EQ(shown(gift()), r.giftShown);
        step(kGiftFrames);
        EXPECT_FALSE(shown(gift())) << "the panel goes by itself";
        EXPECT_EQ(store.getInt("pizza"), r.pizzaAfter);
        EXPECT_EQ(store.getInt("useword"), r.useword) << "the gift takes no letters";
    }
    EXPECT_EQ(store.getInt("wordwift"), 100) << "the last word paid was told by its day of the year";
}

TEST_F(WordStripTest, TheSliceIsPaidWithItsMarkAndASoundAndOnlyOnce) {
    store.setInt("pizza", 3);
    wordOfDay("BIKE", 4, 20500);
    startRun();
    step(kStripFrames);
    ASSERT_TRUE(shown(gift()));
    EXPECT_EQ(store.getInt("pizza"), 3) << "nothing is paid before the panel's clip pays it";
    EXPECT_EQ(store.getInt("wordwift"), 0);
    step(kGiftFrames);
    EXPECT_EQ(store.getInt("pizza"), 4);
    EXPECT_EQ(store.getInt("wordwift"), 20500);
    EXPECT_TRUE(played("coso/co7")) << "the gift's sound";
    // Asked again for the same word, the gift pays nothing.
    EXPECT_FALSE(game::daily::takeRunWordGift(store));
    EXPECT_EQ(store.getInt("pizza"), 4);
}

TEST_F(WordStripTest, AGiftLeftBeforeItWasPaidComesBackInTheNextRun) {
    store.setInt("pizza", 0);
    wordOfDay("ROAD", 4, 20600);
    startRun();
    step(kStripFrames);
    ASSERT_TRUE(shown(gift()));
    startRun();  // the game stops as the panel pops in: a new session
    step(kStripFrames);
    EXPECT_TRUE(shown(gift()));
    step(kGiftFrames);
    EXPECT_EQ(store.getInt("pizza"), 1);
}

TEST_F(WordStripTest, OnAVeryTallScreenTheLettersSitLower) {
    startWith("SUPER", 0);
    rt().input.setScreenSize(720, 1440);  // 2.0: not tall
    eng::send(strip(), eng::Name("CheckDeviceRatio"));
    EXPECT_FLOAT_EQ(slot(0)->localPosition().y, 0);
    rt().input.setScreenSize(720, 1520);  // 2.11
    eng::send(strip(), eng::Name("CheckDeviceRatio"));
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(slot(i)->localPosition().y, -84) << i;
    // The gift panel is placed as it comes alive.
    eng::GameObject* panel = ui("wift/imge");
    gift()->setActive(true);
    step();
    EXPECT_FLOAT_EQ(panel->localPosition().y, -84);
    rt().input.setScreenSize(720, 1280);
    eng::send(gift(), eng::Name("CheckDeviceRatio"));
    EXPECT_FLOAT_EQ(panel->localPosition().y, 0);
}

}  // namespace
