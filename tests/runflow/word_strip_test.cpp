// The word strip as a run begins: the word of the day in letter pictures,
// the collected ones lit, and gone again by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/ui_elements.h"
#include "tests/runflow/runflow_fixture.h"

namespace {

constexpr int kStripFrames = 170;  // the strip's clip (2.6 s) and a little

class WordStripTest : public runflowtest::RunFlowFixture {
protected:
    void startWith(const std::string& word, int useword) {
        store.setString("wordofday", word);
        store.setInt("useword", useword);
        startRun();
    }
    eng::GameObject* strip() { return ui("wordstrip"); }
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

TEST_F(WordStripTest, OnAVeryTallScreenTheLettersSitLower) {
    startWith("SUPER", 0);
    rt().input.setScreenSize(720, 1440);  // 2.0: not tall
    eng::send(strip(), eng::Name("CheckDeviceRatio"));
    EXPECT_FLOAT_EQ(slot(0)->localPosition().y, 0);
    rt().input.setScreenSize(720, 1520);  // 2.11
    eng::send(strip(), eng::Name("CheckDeviceRatio"));
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(slot(i)->localPosition().y, -84) << i;
}

}  // namespace
