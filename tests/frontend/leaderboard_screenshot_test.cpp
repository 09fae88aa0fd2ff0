// The local leaderboard page as a player sees it, drawn by the window
// frontend with SDL's offscreen driver: Ranks on the home screen signs in,
// reports the record and opens the page, which lists the runs on this
// machine best first; the achievements page's "gamecenter" opens the
// service's achievements. Landscape and portrait, and every caption fits
// its rectangle in each of the nine languages.
#include <gtest/gtest.h>

#include <string>

#include "session_shot.h"

namespace {

struct BoardShot {
    const char* name;
    int width, height;
    int lan;
};

const BoardShot kBoardShots[] = {
    {"landscape-en", 640, 360, 0}, {"portrait-en", 360, 640, 0}, {"landscape-tr", 640, 360, 1},
    {"landscape-de", 640, 360, 2}, {"landscape-es", 640, 360, 3}, {"landscape-it", 640, 360, 4},
    {"landscape-ru", 640, 360, 5}, {"portrait-zh", 360, 640, 6}, {"landscape-ja", 640, 360, 7},
    {"portrait-ko", 360, 640, 8},
};

class LeaderboardShot : public ::testing::TestWithParam<BoardShot> {
protected:
    void SetUp() override {
        const BoardShot& s = GetParam();
        // Three runs on the board, saved out of order, and a record to report.
        store_.setInt("lan", s.lan);
        store_.setString("lclbrds", "CgkIlrnd0rEQEAIQAQ\t900\t2026-03-01\tROBO\n"
                                    "CgkIlrnd0rEQEAIQAQ\t48250\t2026-03-09\tDRAGON BOY\n"
                                    "CgkIlrnd0rEQEAIQAQ\t12000\t2026-03-05\tNINJA GIRL\n");
        ASSERT_NO_FATAL_FAILURE(shot_.open(s.width, s.height, store_, 0));
        eng::LocalDateTime now;
        ASSERT_TRUE(eng::LocalDateTime::parse("2026-03-10 18:30:00", now));
        rt().clock.setLocalNow(now);
        for (int i = 0; i < 260; ++i) rt().step();  // the title card, then the main menu
        store_.setInt("record", 48250);
        store_.setInt("scrwrnng", 1);  // the score notice was seen: Ranks opens the board at once
    }

    eng::Runtime& rt() { return shot_.rt(); }
    eng::GameObject* home(const std::string& path) { return rt().world.findRoot("home")->find(path); }
    eng::GameObject* page() { return rt().world.findRoot("social")->find("board"); }
    eng::GameObject* board(const std::string& path) { return rt().world.findRoot("social")->find("board/card/" + path); }

    void press(const std::string& path) {
        eng::GameObject* o = home(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_NE(o->get<eng::Button>(), nullptr) << path;
        o->get<eng::Button>()->press();
        for (int i = 0; i < 40; ++i) rt().step();
    }

    void shoot(const std::string& page) { shot_.shoot(page + "-" + GetParam().name); }
    void expectCardInTheMiddle() { shot_.expectCardInTheMiddle(); }
    // At least a title, a close and three rows.
    void expectCaptionsFit(const std::string& page) {
        shot_.expectCaptionsFit(rt().world.findRoot("social")->find(page), GetParam().lan, 13);
    }

    eng::MemoryStore store_;
    fetest::SessionShot shot_;
};

TEST_P(LeaderboardShot, RanksOpensTheBoardWithTheRunsBestFirst) {
    press("mainmenu/right/lb");
    ASSERT_TRUE(page()->activeInHierarchy());
    const char* scores[] = {"48,250", "12,000", "900"};
    const char* riders[] = {"DRAGON BOY", "NINJA GIRL", "ROBO"};
    for (int i = 0; i < 3; ++i) {
        const std::string row = "rows/r" + std::to_string(i) + "/";
        EXPECT_TRUE(board(row)->activeInHierarchy()) << i;
        EXPECT_EQ(board(row + "place")->get<eng::Text>()->text, std::to_string(i + 1));
        EXPECT_EQ(board(row + "score")->get<eng::Text>()->text, scores[i]);
        EXPECT_EQ(board(row + "name")->get<eng::Text>()->text, riders[i]);
    }
    EXPECT_FALSE(board("rows/r3")->activeInHierarchy());
    EXPECT_FALSE(board("empty")->activeInHierarchy());
    shoot("leaderboard");
    expectCardInTheMiddle();
    expectCaptionsFit("board");

    board("close")->get<eng::Button>()->press();
    rt().step();
    rt().step();
    EXPECT_FALSE(page()->activeInHierarchy());
}

TEST_P(LeaderboardShot, TheAchievementsPageOpensTheServicesAchievements) {
    store_.setInt("mm", 12);
    store_.setString("lclachs", "org.lanerider.achievement.missions5\t220\norg.lanerider.achievement.missions10\t110\n");
    press("mainmenu/right/arch");
    press("anchiements/card/gamecenter");
    eng::GameObject* achs = rt().world.findRoot("social")->find("achs");
    ASSERT_TRUE(achs->activeInHierarchy());
    EXPECT_EQ(achs->find("card/items/1/bar/abar/txt")->get<eng::Text>()->text, "11/5");
    EXPECT_EQ(achs->find("card/items/1/bar/abar/in")->get<eng::Image>()->fill, 1.0f);
    EXPECT_EQ(achs->find("card/items/9/bar/abar/txt")->get<eng::Text>()->text, "0/2000");
    EXPECT_EQ(achs->find("card/items/9/bar/abar/in")->get<eng::Image>()->fill, 0.0f);
    shoot("service-achievements");
    expectCardInTheMiddle();
    expectCaptionsFit("achs");
}

// The classic menu's top games panel: the best, the sign-in's answer, and
// its leaderboard button, which opens the same page.
TEST_P(LeaderboardShot, TheClassicMenusTopGamesPanelSignsInAndOpensTheBoard) {
    eng::GameObject* classic = fetest::openClassicMenu(rt());
    ASSERT_NE(classic, nullptr);
    classic->find("mainmenu/ups/lead")->get<eng::Button>()->press();
    for (int i = 0; i < 40; ++i) rt().step();
    classic->find("topgames/card/board")->get<eng::Button>()->press();
    for (int i = 0; i < 3; ++i) rt().step();
    EXPECT_EQ(classic->find("topgames/card/best/in")->get<eng::Text>()->text, "48,250");
    EXPECT_TRUE(page()->activeInHierarchy()) << "signed in, the leaderboard opens";
    board("close")->get<eng::Button>()->press();
    for (int i = 0; i < 3; ++i) rt().step();
    shoot("topgames");
    expectCardInTheMiddle();
    shot_.expectCaptionsFit(classic->child("topgames"), GetParam().lan, 4);
}

INSTANTIATE_TEST_SUITE_P(Screens, LeaderboardShot, ::testing::ValuesIn(kBoardShots),
                         [](const ::testing::TestParamInfo<BoardShot>& i) { return fetest::testName(i.param.name); });

}  // namespace
