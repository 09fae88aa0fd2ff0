// The word page, the daily calendar and the achievements page as a player
// sees them, drawn by the window frontend with SDL's offscreen driver, on a
// landscape and a portrait screen, in English and in Chinese: the page's
// card covers the middle of the picture, and every caption of the page fits
// the rectangle it is written in.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/scroll_list.h"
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

    // The achievements list: its frame on the screen, an item's rectangle,
    // and frames until it rests (arrived and no longer gliding).
    eng::GameObject* view() { return home("anchiements/card/view"); }
    eng::Rect frame() { return rt().ui.rectOf(*view(), GetParam().width, GetParam().height); }
    eng::Rect item(int id) {
        return rt().ui.rectOf(*home("anchiements/card/view/list/" + std::to_string(id)), GetParam().width,
                              GetParam().height);
    }
    bool inFrame(int id) {
        const eng::Rect f = frame(), r = item(id);
        return r.y >= f.y - 0.5f && r.y + r.h <= f.y + f.h + 0.5f;
    }
    bool below(int id) { return item(id).y + item(id).h <= frame().y; }
    bool above(int id) { return item(id).y >= frame().y + frame().h; }
    void settleList() {
        const auto* list = view()->get<eng::ScrollList>();
        float last = list->position() + 1;
        for (int i = 0; i < 300 && last != list->position(); ++i) {
            last = list->position();
            rt().step();
        }
    }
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

// The list opens out of sight below its frame and slides up to rest on its
// first row; the last row is still below, out of sight.
TEST_P(DailyPagesShot, TheAchievementsPageOpensOnTheFirstRowOfItsList) {
    press("mainmenu/right/arch");
    settleList();
    EXPECT_EQ(home("anchiements/card/view/list")->localPosition().y, 0);
    EXPECT_TRUE(inFrame(0) && inFrame(1)) << "the first row shows";
    EXPECT_TRUE(below(14)) << "the last row waits below";
    shoot("awards");
    expectCardInTheMiddle();
    expectCaptionsFit("anchiements");
}

// A drag up brings the last row into the frame and takes the first away;
// nothing of the list is drawn outside its frame: there the picture is the
// same as with the list taken away.
TEST_P(DailyPagesShot, TheAchievementsListScrollsAndDrawsOnlyInItsFrame) {
    press("mainmenu/right/arch");
    settleList();
    const eng::Rect f = frame();
    const eng::Vec2 from{f.x + f.w / 2, f.y + f.h / 2};
    rt().input.touchBegin(0, from);
    rt().step();
    for (int i = 1; i <= 20; ++i) {
        rt().input.touchMove(0, {from.x, from.y + 40.0f * static_cast<float>(i)});
        rt().step();
    }
    rt().input.touchEnd(0, {from.x, from.y + 800});
    rt().step();
    settleList();
    EXPECT_TRUE(inFrame(14)) << "the last item shows";
    EXPECT_TRUE(above(0)) << "the first row went up out of sight";
    shoot("awards-scrolled");
    const fe::Bitmap withList = shot_.picture();

    home("anchiements/card/view/list")->setActive(false);
    shoot("awards-nolist");
    const fe::Bitmap without = shot_.picture();
    ASSERT_EQ(withList.width, without.width);
    const eng::Rect card = rt().ui.rectOf(*home("anchiements/card"), GetParam().width, GetParam().height);
    int outsideChanged = 0, insideChanged = 0;
    for (int y = static_cast<int>(card.y) + 2; y < static_cast<int>(card.y + card.h) - 2; ++y)
        for (int x = static_cast<int>(card.x) + 2; x < static_cast<int>(card.x + card.w) - 2; ++x) {
            const int row = withList.height - 1 - y;  // pictures count rows from the top
            const std::uint8_t* a = withList.at(x, row);
            const std::uint8_t* b = without.at(x, row);
            const bool changed = a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
            const bool inside = x >= f.x - 1 && x < f.x + f.w + 1 && y >= f.y - 1 && y < f.y + f.h + 1;
            const bool nearEdge = x >= f.x - 2 && x < f.x + f.w + 2 && y >= f.y - 2 && y < f.y + f.h + 2;
            if (inside) insideChanged += changed;
            else if (!nearEdge) outsideChanged += changed;
        }
    EXPECT_GT(insideChanged, static_cast<int>(f.w * f.h) / 4) << "the list draws in its frame";
    EXPECT_EQ(outsideChanged, 0) << "pixels of the card outside the list's frame changed by the list";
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
