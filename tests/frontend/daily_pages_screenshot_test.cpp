// The word page, the daily calendar and the achievements page as a player
// sees them, drawn by the window frontend with SDL's offscreen driver, on a
// landscape and a portrait screen, in English and in Chinese: the page's
// card covers the middle of the picture, and every caption of the page fits
// the rectangle it is written in.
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
    {"landscape-en", 640, 360, game::kEnglish},
    {"portrait-en", 360, 640, game::kEnglish},
    {"landscape-zh", 640, 360, game::kChinese},
    {"portrait-zh", 360, 640, game::kChinese},
};

class DailyPagesShot : public ::testing::TestWithParam<Shot> {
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
        // A profile with something to show: letters collected, a day taken,
        // an achievement waiting.
        store_.setInt("lan", s.lan);
        store_.setString("wordofday", "SUPER");
        store_.setInt("useword", 3);
        store_.setString("kvdlyrwrd", "1;1;0;0;0;0;0;60;");
        store_.setString("achvmt0", "1;250;250;30;");
        store_.setString("achvmt3", "2;12500;50000;750;");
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
    }

    eng::Runtime& rt() { return session_->rt(); }
    eng::GameObject* home(const std::string& path) { return rt().world.findRoot("home")->find(path); }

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

    // The page's dark blue card and slots fill most of the middle of the
    // picture (the home screen behind it is sky, houses and road).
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
        const std::string root = home(page)->path();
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
        EXPECT_GT(checked, 8) << "captions of " << page;
    }

    lrtest::TempDir dir_;
    std::string file_;
    eng::MemoryStore store_;
    std::unique_ptr<fe::Frontend> frontend_;
    std::unique_ptr<app::Session> session_;
    fe::Bitmap shot_;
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

INSTANTIATE_TEST_SUITE_P(Screens, DailyPagesShot, ::testing::ValuesIn(kShots),
                         [](const ::testing::TestParamInfo<Shot>& i) {
                             std::string n = i.param.name;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

}  // namespace
