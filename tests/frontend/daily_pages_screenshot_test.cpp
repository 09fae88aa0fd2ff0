// The word page, the daily calendar and the achievements page as a player
// sees them, drawn by the window frontend with SDL's offscreen driver, on a
// landscape and a portrait screen, in English and in Chinese: the page's
// card covers the middle of the picture, and every caption of the page fits
// the rectangle it is written in.
#include <gtest/gtest.h>

#include <string>

#include "session_shot.h"

namespace {

struct DailyShot {
    const char* name;
    int width, height;
    int lan;
};

const DailyShot kDailyShots[] = {
    {"landscape-en", 640, 360, game::kEnglish},
    {"portrait-en", 360, 640, game::kEnglish},
    {"landscape-zh", 640, 360, game::kChinese},
    {"portrait-zh", 360, 640, game::kChinese},
};

class DailyPagesShot : public ::testing::TestWithParam<DailyShot> {
protected:
    void SetUp() override {
        const DailyShot& s = GetParam();
        // A profile with something to show: letters collected, a day taken,
        // an achievement waiting.
        store_.setInt("lan", s.lan);
        store_.setString("wordofday", "SUPER");
        store_.setInt("useword", 3);
        store_.setString("kvdlyrwrd", "1;1;0;0;0;0;0;60;");
        store_.setString("achvmt0", "1;250;250;30;");
        store_.setString("achvmt3", "2;12500;50000;750;");
        ASSERT_NO_FATAL_FAILURE(shot_.open(s.width, s.height, store_, 0));
        eng::LocalDateTime now;
        ASSERT_TRUE(eng::LocalDateTime::parse("2026-03-10 18:30:00", now));
        rt().clock.setLocalNow(now);
        for (int i = 0; i < 260; ++i) rt().step();  // the title card, then the main menu
    }

    eng::Runtime& rt() { return shot_.rt(); }
    eng::GameObject* home(const std::string& path) { return rt().world.findRoot("home")->find(path); }

    void press(const std::string& path) {
        eng::GameObject* o = home(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_NE(o->get<eng::Button>(), nullptr) << path;
        o->get<eng::Button>()->press();
        for (int i = 0; i < 40; ++i) rt().step();
    }

    void shoot(const std::string& page) { shot_.shoot(page + "-" + GetParam().name); }
    void expectCardInTheMiddle() { shot_.expectCardInTheMiddle(); }
    void expectCaptionsFit(const std::string& page) { shot_.expectCaptionsFit(home(page), GetParam().lan, 9); }

    eng::MemoryStore store_;
    fetest::SessionShot shot_;
};

TEST_P(DailyPagesShot, TheWordPageShowsTheWordAndItsGifts) {
    press("mainmenu/right/gift");
    shoot("word");
    expectCardInTheMiddle();
    expectCaptionsFit("dailyreward");
}

TEST_P(DailyPagesShot, TheCalendarShowsItsSevenDays) {
    press("mainmenu/right/gift");
    press("dailyreward/card/downbar/days");
    shoot("days");
    expectCardInTheMiddle();
    expectCaptionsFit("dailyreward");
}

TEST_P(DailyPagesShot, TheAchievementsPageShowsItsFifteenItems) {
    press("mainmenu/right/arch");
    shoot("awards");
    expectCardInTheMiddle();
    expectCaptionsFit("anchiements");
}

// The classic menu's daily task: today's word with its three collected
// letters, the countdown and tomorrow's word.
TEST_P(DailyPagesShot, TheClassicDailyTaskShowsTheWordInLetters) {
    eng::GameObject* classic = fetest::openClassicMenu(rt());
    ASSERT_NE(classic, nullptr);
    classic->find("mainmenu/ups/daily")->get<eng::Button>()->press();
    for (int i = 0; i < 40; ++i) rt().step();
    EXPECT_EQ(classic->find("dailytask/items/bgon/word/2/in")->get<eng::Image>()->sprite.path, "textures/task/foc/15");
    EXPECT_EQ(classic->find("dailytask/items/bgon/word/3/in")->get<eng::Image>()->sprite.path, "textures/task/unfoc/4");
    shoot("dailytask");
    expectCardInTheMiddle();
    shot_.expectCaptionsFit(classic->child("dailytask"), GetParam().lan, 6);
}

INSTANTIATE_TEST_SUITE_P(Screens, DailyPagesShot, ::testing::ValuesIn(kDailyShots),
                         [](const ::testing::TestParamInfo<DailyShot>& i) { return fetest::testName(i.param.name); });

}  // namespace
