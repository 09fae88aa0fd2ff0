#pragma once
// Shared by the screenshot tests of whole screens: the window frontend with
// SDL's offscreen driver drawing one frame of a game session, the picture
// kept beside the test's output, and the checks these screens share (a page's
// card covers the middle of the picture; every caption fits its rectangle).
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <memory>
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

namespace fetest {

class SessionShot {
public:
    // A frontend of width x height and a session on the game's data, on
    // `store`, starting in `firstScene`.
    void open(int width, int height, eng::KeyValueStore& store, int firstScene) {
        useHeadlessSdl();
        width_ = width;
        height_ = height;
        fe::FrontendOptions o;
        o.width = width;
        o.height = height;
        o.frames = 1;
        file_ = dir_.file("shot.png");
        o.screenshot = file_;
        std::string error;
        frontend_ = fe::Frontend::create(o, error);
        ASSERT_TRUE(frontend_) << error;
        app::SessionConfig sc;
        sc.dataDir = gameData();
        sc.store = &store;
        sc.firstScene = firstScene;
        sc.audio = frontend_->audio();
        session_ = app::Session::create(sc, error);
        ASSERT_TRUE(session_) << error;
        rt().input.setScreenSize(width, height);
    }

    eng::Runtime& rt() { return session_->rt(); }
    const fe::Bitmap& picture() const { return shot_; }

    // Draws the moment and keeps the picture as lanerider-<name>.png in the
    // test temp folder.
    void shoot(const std::string& name) {
        std::filesystem::remove(file_);
        ASSERT_EQ(frontend_->run(rt()), 0);
        std::string error;
        ASSERT_TRUE(fe::PngFile::read(file_, shot_, error)) << error;
        std::filesystem::copy_file(file_, ::testing::TempDir() + "/lanerider-" + name + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // The page's dark blue card fills most of the middle of the picture (the
    // home screen behind it is sky, houses and road).
    void expectCardInTheMiddle() const {
        int dark = 0, all = 0;
        for (int y = shot_.height * 2 / 5; y < shot_.height * 3 / 5; ++y)
            for (int x = shot_.width / 5; x < shot_.width * 4 / 5; ++x, ++all) {
                const std::uint8_t* p = shot_.at(x, y);
                dark += p[0] < 90 && p[1] < 110 && p[2] > p[0] + 15;
            }
        EXPECT_GT(dark, all * 3 / 10) << dark << " of " << all << " pixels in the middle are the card's";
    }

    // Every shown caption below `root`, laid out as the renderer does, is no
    // wider and no taller than its rectangle; at least `atLeast` are checked.
    void expectCaptionsFit(const eng::GameObject* root, int lan, int atLeast) {
        ASSERT_NE(root, nullptr);
        std::string error;
        fe::FontChain fonts;
        ASSERT_TRUE(fonts.open({}, error)) << error;
        fe::GlyphCache cache(fonts);
        fe::TextLayout layout;
        std::vector<eng::UiItem> items;
        rt().ui.layout(rt().world, width_, height_, items);
        const std::string prefix = root->path();
        const game::HanStyle han = game::gameTexts(rt()).language(lan).han;
        int checked = 0;
        for (const eng::UiItem& item : items) {
            const auto* t = item.object->get<eng::Text>();
            if (!t || t->text.empty() || item.object->path().rfind(prefix, 0) != 0) continue;
            std::vector<fe::PlacedGlyph> glyphs;
            const fe::TextBlock b = layout.layout(cache, t->text, t->fontSize * item.scale, t->bold, han, item.rect,
                                                  fe::TextLayout::alignOf(t->align), true, glyphs);
            EXPECT_LE(b.width, item.rect.w + 1) << item.object->path() << " \"" << t->text << "\"";
            EXPECT_LE(b.height, item.rect.h + 2) << item.object->path() << " \"" << t->text << "\"";
            ++checked;
        }
        EXPECT_GE(checked, atLeast) << "captions of " << prefix;
    }

private:
    lrtest::TempDir dir_;
    std::string file_;
    int width_ = 0, height_ = 0;
    std::unique_ptr<fe::Frontend> frontend_;
    std::unique_ptr<app::Session> session_;
    fe::Bitmap shot_;
};

// The home screen's Menu button pressed, and frames until the classic menu
// shows (after its launch page); its root, or nullptr.
inline eng::GameObject* openClassicMenu(eng::Runtime& rt) {
    eng::GameObject* menu = rt.world.findRoot("home")->find("mainmenu/menu");
    if (!menu || !menu->get<eng::Button>()) return nullptr;
    menu->get<eng::Button>()->press();
    rt.step();
    eng::GameObject* classic = rt.world.findRoot("classic");
    for (int i = 0; classic && i < 300 && !classic->child("mainmenu")->activeInHierarchy(); ++i) rt.step();
    return classic;
}

// "landscape-en" becomes "landscape_en", a name gtest takes.
inline std::string testName(std::string name) {
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

}  // namespace fetest
