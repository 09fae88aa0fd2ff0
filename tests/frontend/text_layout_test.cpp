// Captions are laid out inside their rectangles: aligned, centred
// vertically, wrapped at spaces or between CJK characters when too wide.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "app/session.h"
#include "engine/ui/ui_elements.h"
#include "frontend/font_chain.h"
#include "frontend/gl.h"
#include "frontend/glyph_cache.h"
#include "engine/ui/ui_system.h"
#include "frontend/text_layout.h"
#include "glyph_fixture.h"
#include "game/core/language.h"
#include "game/core/text_catalogue.h"
#include "game/menus/menu_caption.h"

namespace {

using fe::PlacedGlyph;
using fe::TextAlign;

class TextLayoutTest : public fetest::GlyphFixture {
protected:
    // The glyphs' bounding box and how many distinct baselines (lines) they sit on.
    struct Box {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        int lines = 0;
    };
    static Box boxOf(const std::vector<PlacedGlyph>& glyphs) {
        Box b;
        std::vector<float> tops;
        for (const PlacedGlyph& g : glyphs) {
            b.x0 = std::min(b.x0, g.x0);
            b.x1 = std::max(b.x1, g.x1);
            b.y0 = std::min(b.y0, g.y0);
            b.y1 = std::max(b.y1, g.y1);
        }
        // Lines: glyph bottoms cluster per line (a descender differs by less than a line).
        std::vector<float> lines;
        for (const PlacedGlyph& g : glyphs)
            if (std::none_of(lines.begin(), lines.end(), [&](float y) { return std::abs(y - g.y1) < 20; })) lines.push_back(g.y1);
        b.lines = static_cast<int>(lines.size());
        return b;
    }
    fe::TextBlock lay(const std::string& text, const eng::Rect& r, TextAlign a, std::vector<PlacedGlyph>& out,
                      game::HanStyle lang = game::HanStyle::Chinese, float size = 32) {
        out.clear();
        return layout_.layout(*cache_, text, size, false, lang, r, a, true, out);
    }

    fe::TextLayout layout_;
};

TEST_F(TextLayoutTest, AlignsInsideTheRectangleAndCentresVertically) {
    const eng::Rect r{100, 200, 400, 100};
    std::vector<PlacedGlyph> left, centre, right;
    lay("Ana Menü", r, TextAlign::Left, left);
    lay("Ana Menü", r, TextAlign::Center, centre);
    lay("Ana Menü", r, TextAlign::Right, right);
    const Box l = boxOf(left), c = boxOf(centre), rt = boxOf(right);
    EXPECT_EQ(left.size(), 7u);  // the space draws nothing
    EXPECT_NEAR(l.x0, r.x, 4);
    EXPECT_NEAR(rt.x1, r.x + r.w, 4);
    EXPECT_NEAR((c.x0 + c.x1) / 2, r.x + r.w / 2, 3);
    EXPECT_NEAR((c.y0 + c.y1) / 2, r.y + r.h / 2, 10);
    EXPECT_EQ(c.lines, 1);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenCjkCharacters) {
    std::vector<PlacedGlyph> g;
    const fe::TextBlock wide = lay("Günlük Görev", {0, 0, 1000, 200}, TextAlign::Center, g);
    EXPECT_EQ(boxOf(g).lines, 1);
    const fe::TextBlock narrow = lay("Günlük Görev", {0, 0, wide.width * 0.7f, 200}, TextAlign::Center, g);
    EXPECT_EQ(boxOf(g).lines, 2);
    EXPECT_LT(narrow.width, wide.width * 0.7f);
    EXPECT_GT(narrow.height, wide.height * 1.8f);

    const fe::TextBlock cjk = lay("毎日の仕事", {0, 0, 1000, 200}, TextAlign::Center, g, game::HanStyle::Japanese);
    lay("毎日の仕事", {0, 0, cjk.width * 0.5f, 200}, TextAlign::Center, g, game::HanStyle::Japanese);
    EXPECT_GE(boxOf(g).lines, 2);
    EXPECT_EQ(g.size(), 5u);

    lay("Skor\nGünlük Görev", {0, 0, 1000, 200}, TextAlign::Left, g);
    EXPECT_EQ(boxOf(g).lines, 2);
    // A word longer than the rectangle stays whole on its line.
    lay("Puntuación", {0, 0, 30, 200}, TextAlign::Left, g);
    EXPECT_EQ(boxOf(g).lines, 1);
}

// A caption that wrapping cannot fit (a long word, too many lines for the
// height) is drawn smaller until its letters are inside, at half its size at
// the least; one that fits keeps its size.
TEST_F(TextLayoutTest, ShrinksWhatWrappingCannotFitDownToHalfItsSize) {
    std::vector<PlacedGlyph> g;
    const fe::TextBlock free = lay("Конфиденциальность", {0, 0, 2000, 200}, TextAlign::Center, g);
    EXPECT_EQ(free.size, 32);
    const struct {
        const char* text;
        eng::Rect box;
    } kTight[] = {
        {"Конфиденциальность", {10, 20, free.width * 0.75f, 60}},   // one word too wide
        {"Potenciador de tiempo", {10, 20, 200, 40}},                // two lines too tall
        {"ゲームを終了しますか？", {10, 20, 150, 40}},                   // CJK, wraps then shrinks
    };
    for (const auto& c : kTight) {
        SCOPED_TRACE(c.text);
        const fe::TextBlock b = lay(c.text, c.box, TextAlign::Left, g, game::HanStyle::Japanese);
        EXPECT_LT(b.size, 32);
        EXPECT_GE(b.size, 16);
        const Box ink = boxOf(g);
        EXPECT_GE(ink.x0, c.box.x - 1);
        EXPECT_LE(ink.x1, c.box.x + c.box.w + 1);
        EXPECT_GE(ink.y0, c.box.y - 2);
        EXPECT_LE(ink.y1, c.box.y + c.box.h + 2);
    }
    // Past half its size a caption overflows rather than become unreadable.
    const fe::TextBlock floor = lay("Конфиденциальность", {0, 0, 40, 60}, TextAlign::Left, g);
    EXPECT_EQ(floor.size, 16);
    EXPECT_GT(boxOf(g).x1, 40);
    // Without wrapping nothing shrinks (the frontend's own overlays).
    g.clear();
    const fe::TextBlock overlay =
        layout_.layout(*cache_, "Конфиденциальность", 32, false, game::HanStyle::Chinese, {0, 0, 40, 60},
                       TextAlign::Left, false, g);
    EXPECT_EQ(overlay.size, 32);
}

// Letter pairs the font kerns sit closer than their advances: "AV" and
// "To" tuck in, "HH" does not move; pairs across two faces are not kerned.
TEST_F(TextLayoutTest, KernsLetterPairsAsTheFontSays) {
    const int latin = fonts_->faceFor('A', game::HanStyle::Chinese, false);
    ASSERT_GE(latin, 0);
    EXPECT_LT(fonts_->kerning(latin, 32, 'A', 'V'), -0.5f);
    EXPECT_LT(fonts_->kerning(latin, 32, 'T', 'o'), -0.5f);
    EXPECT_EQ(fonts_->kerning(latin, 32, 'H', 'H'), 0);
    EXPECT_NEAR(fonts_->kerning(latin, 64, 'A', 'V'), 2 * fonts_->kerning(latin, 32, 'A', 'V'), 0.2f);

    std::vector<PlacedGlyph> g;
    const float a = lay("A", {0, 0, 1000, 100}, TextAlign::Left, g).width;
    const float v = lay("V", {0, 0, 1000, 100}, TextAlign::Left, g).width;
    const float av = lay("AVAV", {0, 0, 1000, 100}, TextAlign::Left, g).width;
    EXPECT_LT(av, 2 * (a + v) - 3 * 0.5f);
    // The glyphs are placed as measured: V starts before A's advance ends.
    ASSERT_EQ(g.size(), 4u);
    const float vAlone = [&] {
        std::vector<PlacedGlyph> one;
        lay("V", {0, 0, 1000, 100}, TextAlign::Left, one);
        return one[0].x0;
    }();
    EXPECT_LT(g[1].x0 - vAlone, a - 0.5f);
}

TEST_F(TextLayoutTest, ScaledSizesDrawFromAFewGlyphSizes) {
    EXPECT_EQ(fe::TextLayout::drawnSize(20.4f), 20);
    EXPECT_EQ(fe::TextLayout::drawnSize(61), 62);
    EXPECT_EQ(fe::TextLayout::drawnSize(150), 152);
    EXPECT_EQ(fe::TextLayout::drawnSize(2000), 256);
    // A caption growing through 80 sizes (a pop animation) draws its glyph at six of them
    // (plus, per size, the glyph that measures blank lines).
    const std::size_t before = cache_->size();
    std::vector<PlacedGlyph> g;
    for (float s = 100; s < 140; s += 0.5f) lay("88", {0, 0, 500, 500}, TextAlign::Center, g, game::HanStyle::Chinese, s);
    EXPECT_LE(cache_->size() - before, 12u);
    // Scaled glyphs are as tall as asked: twice the size, twice the height.
    lay("H", {0, 0, 500, 500}, TextAlign::Center, g, game::HanStyle::Chinese, 40);
    const float h40 = g[0].y1 - g[0].y0;
    lay("H", {0, 0, 500, 500}, TextAlign::Center, g, game::HanStyle::Chinese, 80);
    EXPECT_NEAR(g[0].y1 - g[0].y0, 2 * h40, 2);
}

// ---- every text in its box ----------------------------------------------------

// The scene as laid out in its data (before any clip has moved it), at the
// canvases' reference size.
class SceneTexts {
public:
    explicit SceneTexts(int scene) {
        app::SessionConfig sc;
        sc.dataDir = fetest::gameData();
        sc.store = &store_;
        sc.firstScene = scene;
        std::string error;
        session_ = app::Session::create(sc, error);
        EXPECT_TRUE(session_) << error;
    }
    eng::Runtime& rt() { return session_->rt(); }
    const game::TextCatalogue& texts() { return game::gameTexts(rt()); }

    // The object's Text size in screen pixels on a screen of that size: its
    // size times the scales of the object and its parents up to the canvas,
    // and the canvas's own scale (a map drawn for a tall screen is smaller there).
    static float textScale(const eng::GameObject& o, int w, int h) {
        float scale = 1;
        const eng::GameObject* p = &o;
        for (; p && !p->get<eng::Canvas>(); p = p->parent()) scale *= std::abs(p->localScale().y);
        if (p) scale *= eng::UiSystem::canvasScale(*p->get<eng::Canvas>(), w, h);
        return scale;
    }
    void eachObject(const std::function<void(eng::GameObject&)>& visit) {
        std::function<void(eng::GameObject&)> walk = [&](eng::GameObject& o) {
            visit(o);
            for (eng::GameObject* c : o.children()) walk(*c);
        };
        for (eng::GameObject* root : rt().world.roots()) walk(*root);
    }

private:
    eng::MemoryStore store_;
    std::unique_ptr<app::Session> session_;
};

// Lays a text out in an object's box in one language: true when its ink
// stays inside the box, give or take what a letter's overhang (a J), an
// accent or a descender may reach past a tight box.
bool fits(fe::TextLayout& layout, fe::GlyphCache& cache, const eng::GameObject& o, const eng::Rect& box, float scale,
          float fontSize, std::string_view text, game::HanStyle han, std::string& why) {
    const eng::Text& t = *o.get<eng::Text>();
    std::vector<PlacedGlyph> placed;
    const float size = (fontSize > 0 ? fontSize : t.fontSize) * scale;
    layout.layout(cache, std::string(text), size, t.bold, han, box, fe::TextLayout::alignOf(t.align), true, placed);
    const float across = 1 + 0.06f * size, up = 1 + 0.12f * size;
    for (const PlacedGlyph& g : placed)
        if (g.x0 < box.x - across || g.x1 > box.x + box.w + across || g.y0 < box.y - up || g.y1 > box.y + box.h + up) {
            why = "ink " + std::to_string(g.x0 - box.x) + ".." + std::to_string(g.x1 - box.x) + " x " +
                  std::to_string(g.y0 - box.y) + ".." + std::to_string(g.y1 - box.y);
            return false;
        }
    return true;
}

// Every scene caption (MenuCaption names its key) in every language of
// data/texts, and the labels the code writes, fit the boxes the scene gives
// them on a landscape and a portrait screen, drawn smaller where they must
// be (at half their size at the least); and no text of the template is left
// out of this check.
TEST_F(TextLayoutTest, EveryTextFitsItsBoxInEveryLanguage) {
    struct Written {
        int scene;
        const char* path;
        const char* key;
        float size = 0;  // the size the code gives it, when not the scene's
    };
    // Labels whose text the code writes when their screen opens.
    const Written kWritten[] = {
        {0, "options/card/opps/bgon/capbg/cap", "options.title"},
        {0, "options/card/opps/bgon/msc/txt", "options.music"},
        {0, "options/card/opps/bgon/sounds/txt", "options.sound"},
        {0, "options/card/opps/bgon/lan/txt", "options.language"},
        {0, "options/card/opps/btns/oack/txt", "options.home"},
        {0, "options/card/language/lbg/capbg/cap", "languages.title"},
        {0, "options/card/language/lbtn/lack/txt", "languages.back"},
        {0, "dailyreward/card/upbar/cap", "daily.word.title"},
        {0, "dailyreward/card/upbar/cap", "daily.days.title"},
        {0, "dailyreward/card/downbar/wrds/txt", "daily.tab.word"},
        {0, "dailyreward/card/downbar/days/txt", "daily.tab.days"},
        {0, "dailyreward/card/time/cap", "daily.newday"},
        {0, "dailyreward/card/page2/d0/head/cap", "daily.day"},
        {0, "dailyreward/card/page1/hint", "daily.word.hint"},
        {0, "dailyreward/card/page2/hint", "daily.days.hint"},
        {0, "anchiements/card/view/list/0/bar/cnt", "achievements.completed"},
        {0, "anchiements/card/view/list/0/head/imge/cap", "achievements.caption.coins"},
        {0, "anchiements/card/view/list/2/head/imge/cap", "achievements.caption.letters"},
        {0, "anchiements/card/view/list/3/head/imge/cap", "achievements.caption.score"},
        {0, "anchiements/card/view/list/4/head/imge/cap", "achievements.caption.magnets"},
        {0, "anchiements/card/view/list/5/head/imge/cap", "achievements.caption.highscore"},
        {0, "anchiements/card/view/list/6/head/imge/cap", "achievements.caption.doublescore"},
        {0, "anchiements/card/view/list/7/head/imge/cap", "achievements.caption.words"},
        {0, "anchiements/card/view/list/8/head/imge/cap", "achievements.caption.doublecoins"},
        {0, "anchiements/card/view/list/9/head/imge/cap", "achievements.caption.multiplier"},
        {1, "word/bars/cap", "achievements.notice.doublescore"},
        {1, "achok/bar/cap", "achievements.notice.doublecoins"},
        {1, "continue/items/bgon/capbg/cap", "continue.caption"},
        {1, "continue/items/bgon/video/txt", "continue.video"},
        {1, "pause/items/bg/opts/on/mfx/head/state", "pause.switch.off"},
        {1, "mause/items/bgon/capbg/cap", "missionpause.caption"},
        {1, "mause/items/bgon/free/txt", "missionpause.free"},
        {1, "mause/items/btns/mesume/txt", "missionpause.resume"},
        {1, "mause/items/btns/home/txt", "missionpause.home"},
        {1, "mssnsuccess/items/bgon/capbg/cap", "missionsuccess.caption"},
        {1, "mssnsuccess/items/bgon/bar/in", "missionoutcome.score"},
        {1, "mssnsuccess/items/btns/next/txt", "missionsuccess.next"},
        {1, "mssnsuccess/items/btns/home/txt", "missionpause.home"},
        {1, "mssnsuccess/items/bgon/map", "mission.goal.2"},
        {1, "mssnsuccess/items/bgon/map", "mission.goal.5"},
        {1, "mssnfail/items/bgon/capbg/cap", "missionfail.caption"},
        {1, "mssnfail/items/btns/retry/txt", "missionfail.retry"},
        {1, "reward/items/bgon/capbg/cap", "surprisebox.title"},
        {1, "reward/items/bgon/rew/0", "surprisebox.reward"},
        {1, "reward/items/bgon/rew/1", "surprisebox.pizza"},
        {4, "downs/home/txt", "missionmap.home"},
        {4, "ups/score/cap", "missionmap.score"},
        {4, "mission/items/btns/play/txt", "missionmap.play"},
        {4, "mission/items/btns/mack/txt", "missionmap.back"},
        {4, "mission/items/bgon/capbg/cap", "missionmap.caption"},
        {2, "canvas/title", "scooters.title"},
        {2, "canvas/left/wrnng/txt", "scooters.notenough"},
        {2, "canvas/downs/home/txt", "scooters.home"},
        {2, "canvas/downs/boost/txt", "scooters.boosts"},
        {3, "shopscene/downs/boost/txt", "shopscene.boost"},
        {3, "shopscene/downs/home/txt", "shopscene.home"},
        {3, "shopscene/downs/coins/txt", "shopscene.coins"},
        {3, "shopscene/downs/shop/txt", "shopscene.store"},
        {3, "shopscene/items/bg/cap/txt", "shopscene.boost"},
        {3, "shopscene/coins/bg/cap/txt", "shopscene.coinstitle"},
        {3, "shopscene/shop/bg/cap/txt", "shopscene.store"},
        {3, "shopscene/items/boosts/e1/cap", "shopscene.magnet"},
        {3, "shopscene/items/boosts/e2/cap", "shopscene.shield"},
        {3, "shopscene/items/boosts/e3/cap", "shopscene.clock"},
        {3, "shopscene/items/boosts/e4/cap", "shopscene.scoremultiplier"},
        {3, "shopscene/items/boosts/e5/cap", "shopscene.coinmultiplier"},
        {0, "options/card/opps/bgon/qlty/txt", "options.quality"},
        {0, "options/card/opps/bgon/qlty/in", "options.quality.auto"},
        {0, "options/card/opps/bgon/qlty/in", "options.quality.high"},
        {0, "options/card/opps/bgon/qlty/in", "options.quality.low"},
        {0, "charselect/pricebox/price/sec", "riders.select"},
        {0, "charselect/pricebox/price/sec", "riders.selected"},
        {0, "shop/card/pack/notice/txt", "shop.buycancel"},
        {0, "shop/card/pack/notice/txt", "shop.buyfail"},
        {0, "profilenotice/strip/line", "notice.unsaved"},
        {0, "profilenotice/strip/line", "notice.moved"},
        {0, "profilenotice/strip/line", "notice.restored"},
        {1, "pause/items/tap", "run.taptoplay"},
        {1, "pause/items/bg/opts/on/mfx/head/state", "pause.switch.on"},
        {2, "canvas/left/price/txt", "scooters.select"},
        {2, "canvas/left/price/txt", "scooters.selected"},
        {0, "shop/card/pack/scroller/group/bonus/bg/price", "shop.sold", 48},
        {3, "kvinapp/sandbox/panel/box/question", "store.sandbox.question"},
        {3, "kvinapp/sandbox/panel/box/question", "store.sandbox.questionbonus"},
        {1, "videoads/sandbox/panel/kind", "ads.sandbox.rewarded"},
        {1, "videoads/sandbox/panel/kind", "ads.sandbox.interstitial"},
    };
    // Texts of the classic main menu, which is made while the game runs:
    // MenuTextFit lays out the menu and its daily task panel on the screens
    // themselves (its top games panel is not laid out by either test yet).
    const std::set<std::string> kOnLiveScreens = {
        "classic.score",      "classic.dailytask", "classic.options",      "classic.wordhint",
        "classic.topgames",   "classic.signedin",  "classic.signinfailed", "classic.signinhint",
        "classic.wordoftoday", "classic.reward",   "classic.back",         "classic.tomorrow"};
    int checked = 0;
    std::set<std::string> laidOut;
    for (int scene : {0, 1, 2, 3, 4}) {
        SceneTexts s(scene);
        const game::TextCatalogue& t = s.texts();
        const auto check = [&](const eng::GameObject& o, int row, const std::string& what, float size = 0) {
            ASSERT_GE(row, 0) << what;
            laidOut.insert(t.key(row));
            for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
                const eng::Rect box = s.rt().ui.rectOf(o, w, h);
                const float scale = SceneTexts::textScale(o, w, h);
                for (int lan = 0; lan < t.languageCount(); ++lan) {
                    ++checked;
                    const std::string_view text = t.text(row, lan);
                    std::string why;
                    EXPECT_TRUE(fits(layout_, *cache_, o, box, scale, size, text, t.language(lan).han, why))
                        << what << " in " << t.language(lan).code << " on " << w << "x" << h << ": \"" << text
                        << "\" does not fit its " << box.w << "x" << box.h << " box at size "
                        << (size > 0 ? size : o.get<eng::Text>()->fontSize) * scale << " (" << why << ")";
                }
            }
        };
        s.eachObject([&](eng::GameObject& o) {
            if (const auto* c = o.get<game::MenuCaption>()) check(o, t.row(c->txt), c->txt + " (" + o.name() + ")");
        });
        for (const Written& w : kWritten) {
            if (w.scene != scene) continue;
            const eng::GameObject* o = s.rt().world.find(w.path);
            if (!o) s.eachObject([&](eng::GameObject& under) {
                if (!o) o = under.find(w.path);
            });
            ASSERT_NE(o, nullptr) << w.path;
            ASSERT_NE(o->get<eng::Text>(), nullptr) << w.path;
            check(*o, t.row(w.key), std::string(w.key) + " (" + w.path + ")", w.size);
        }
        // Each rider's name under the riders page's showcase, each goal on the mission pause panel.
        if (scene == 0) {
            const eng::GameObject* name = s.rt().world.find("home/charselect/on/name");
            ASSERT_NE(name, nullptr);
            for (int r = 0; r < 12; ++r) check(*name, t.row("riders.name." + std::to_string(r)), "riders.name");
        }
        if (scene == 1) {
            const eng::GameObject* goal = s.rt().world.find("hud/mause/items/bgon/mssns");
            ASSERT_NE(goal, nullptr);
            for (int g = 1; g <= 9; ++g) check(*goal, t.row("mission.goal." + std::to_string(g)), "mission.goal");
        }
        // The goal of each mission on the map's panel.
        if (scene == 4) {
            const eng::GameObject* desc = s.rt().world.find("map/mission/items/bgon/desc");
            ASSERT_NE(desc, nullptr);
            for (int m = 1; m <= 40; ++m) {
                const std::string key = "missionmap.goal." + std::to_string(m);
                check(*desc, t.row(key), key);
            }
        }
    }
    EXPECT_GT(checked, 2 * 9 * 40);
    std::string missing;
    SceneTexts home(0);
    const game::TextCatalogue& texts = home.texts();
    for (int row = 0; row < texts.rowCount(); ++row)
        if (!laidOut.count(texts.key(row)) && !kOnLiveScreens.count(texts.key(row))) missing += " " + texts.key(row);
    EXPECT_EQ(missing, "") << "texts no box of this test lays out";
}

}  // namespace
