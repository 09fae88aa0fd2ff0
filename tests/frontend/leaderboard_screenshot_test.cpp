// The local leaderboard page as a player sees it, drawn by the window
// frontend with SDL's offscreen driver: Ranks on the home screen signs in,
// reports the record and opens the page, which lists the runs on this
// machine best first; the achievements page's "gamecenter" opens the
// service's achievements. Landscape and portrait, and every caption fits
// its rectangle in each of the nine languages.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/session.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_elements.h"
#include "frontend/font_chain.h"
#include "frontend/frontend.h"
#include "frontend/glyph_cache.h"
#include "frontend/png_file.h"
#include "frontend/text_layout.h"
#include "frontend_test_support.h"
#include "game/core/language.h"
#include "game/core/text_catalogue.h"
#include "tests/support/temp_dir.h"

namespace {

struct Shot {
    const char* name;
    int width, height;
    int lan;
};

const Shot kShots[] = {
    {"landscape-en", 640, 360, 0}, {"portrait-en", 360, 640, 0}, {"landscape-tr", 640, 360, 1},
    {"landscape-de", 640, 360, 2}, {"landscape-es", 640, 360, 3}, {"landscape-it", 640, 360, 4},
    {"landscape-ru", 640, 360, 5}, {"portrait-zh", 360, 640, 6}, {"landscape-ja", 640, 360, 7},
    {"portrait-ko", 360, 640, 8},
};

class LeaderboardShot : public ::testing::TestWithParam<Shot> {
protected:
    void SetUp() override {
        fetest::useHeadlessSdl();
        const Shot& s = GetParam();
        fe::FrontendOptions o;
        o.width = s.width;
        o.height = s.height;
        o.frames = 1;
        file_ = dir_.file("shot.png");
        o.screenshot = file_;
        std::string error;
        frontend_ = fe::Frontend::create(o, error);
        ASSERT_TRUE(frontend_) << error;
        // Three runs on the board, saved out of order, and a record to report.
        store_.setInt("lan", s.lan);
        store_.setString("lclbrds", "CgkIlrnd0rEQEAIQAQ\t900\t2026-03-01\tROBO\n"
                                    "CgkIlrnd0rEQEAIQAQ\t48250\t2026-03-09\tDRAGON BOY\n"
                                    "CgkIlrnd0rEQEAIQAQ\t12000\t2026-03-05\tNINJA GIRL\n");
        app::SessionConfig sc;
        sc.dataDir = fetest::gameData();
        sc.store = &store_;
        sc.firstScene = 0;
        sc.audio = frontend_->audio();
        session_ = app::Session::create(sc, error);
        ASSERT_TRUE(session_) << error;
        eng::LocalDateTime now;
        ASSERT_TRUE(eng::LocalDateTime::parse("2026-03-10 18:30:00", now));
        rt().clock.setLocalNow(now);
        rt().input.setScreenSize(s.width, s.height);
        for (int i = 0; i < 260; ++i) rt().step();  // the title card, then the main menu
        store_.setInt("record", 48250);
        store_.setInt("scrwrnng", 1);  // the score notice was seen: Ranks opens the board at once
    }

    eng::Runtime& rt() { return session_->rt(); }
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

    // Draws the moment and keeps the picture beside the test's output.
    void shoot(const std::string& page) {
        std::filesystem::remove(file_);
        ASSERT_EQ(frontend_->run(rt()), 0);
        std::string error;
        ASSERT_TRUE(fe::PngFile::read(file_, shot_, error)) << error;
        std::filesystem::copy_file(file_, ::testing::TempDir() + "/lanerider-" + page + "-" + GetParam().name + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The page's dark blue card fills most of the middle of the picture
    // (the home screen behind it is sky, houses and road).
    void expectCardInTheMiddle() {
        int dark = 0, all = 0;
        for (int y = shot_.height * 2 / 5; y < shot_.height * 3 / 5; ++y)
            for (int x = shot_.width / 5; x < shot_.width * 4 / 5; ++x, ++all) {
                const std::uint8_t* p = shot_.at(x, y);
                dark += p[0] < 90 && p[1] < 110 && p[2] > p[0] + 15;
            }
        EXPECT_GT(dark, all * 3 / 10) << dark << " of " << all << " pixels in the middle are the card's";
    }

    // Every shown caption below the page, laid out as the renderer does, is
    // no wider and no taller than its rectangle.
    void expectCaptionsFit(const std::string& page) {
        std::string error;
        fe::FontChain fonts;
        ASSERT_TRUE(fonts.open({}, error)) << error;
        fe::GlyphCache cache(fonts);
        fe::TextLayout layout;
        std::vector<eng::UiItem> items;
        rt().ui.layout(rt().world, GetParam().width, GetParam().height, items);
        const std::string root = rt().world.findRoot("social")->find(page)->path();
        const game::HanStyle han = game::gameTexts(rt()).language(GetParam().lan).han;
        int checked = 0;
        for (const eng::UiItem& item : items) {
            const auto* t = item.object->get<eng::Text>();
            if (!t || t->text.empty() || item.object->path().rfind(root, 0) != 0) continue;
            std::vector<fe::PlacedGlyph> glyphs;
            const fe::TextBlock b = layout.layout(cache, t->text, t->fontSize * item.scale, t->bold, han,
                                                  item.rect, fe::TextLayout::alignOf(t->align), true, glyphs);
            EXPECT_LE(b.width, item.rect.w + 1) << item.object->path() << " \"" << t->text << "\"";
            EXPECT_LE(b.height, item.rect.h + 2) << item.object->path() << " \"" << t->text << "\"";
            ++checked;
        }
        EXPECT_GE(checked, 13) << "captions of " << page;  // at least a title, a close and three rows
    }

    lrtest::TempDir dir_;
    std::string file_;
    eng::MemoryStore store_;
    std::unique_ptr<fe::Frontend> frontend_;
    std::unique_ptr<app::Session> session_;
    fe::Bitmap shot_;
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

INSTANTIATE_TEST_SUITE_P(Screens, LeaderboardShot, ::testing::ValuesIn(kShots),
                         [](const ::testing::TestParamInfo<Shot>& i) {
                             std::string n = i.param.name;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

}  // namespace
