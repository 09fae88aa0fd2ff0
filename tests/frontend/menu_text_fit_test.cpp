// Every caption of the new menu screens fits its box, in the nine languages,
// on a landscape and a portrait screen: the home screen's counters, the home
// shop page's coin packs with the sandbox store's dialog, the run's pause
// panel with its switches, the mission pause panel, the scooter scene, the three pages of the shop
// scene and the classic main menu. Each caption is laid out as the window
// draws it (wrapping included) with the system's fonts; a block taller or
// wider than its box is named with the language and the screen.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/session.h"
#include "engine/store/memory_store.h"
#include "frontend/font_chain.h"
#include "frontend/glyph_cache.h"
#include "frontend/text_layout.h"
#include "game/core/text_catalogue.h"
#include "glyph_fixture.h"

namespace {

// A screen and how a player gets to it from a fresh session in `scene`.
struct Screen {
    const char* name;
    int scene;
    std::function<void(eng::Runtime&)> reach;
    int captions = 4;  // at least this many shown
    bool wide = true;  // checked on a wide screen too (else upright only)
    int mission = -1;  // the run is this mission's (its pause is the mission pause)
    bool board = false;  // the game knows a shared leaderboard (its switch off): the options page shows its row
};

void pressButton(eng::Runtime& rt, const std::string& path) {
    eng::GameObject* o = rt.world.find(path);
    ASSERT_NE(o, nullptr) << path;
    o->get<eng::Button>()->press();
}

void frames(eng::Runtime& rt, int n) {
    for (int i = 0; i < n; ++i) rt.step();
}

class MenuTextFit : public fetest::GlyphFixture {
protected:
    // Lays out every shown caption; returns how many were checked.
    int checkScreen(const Screen& s, int lan, int w, int h) {
        eng::MemoryStore store;
        store.setInt("kvbirth", 1);
        store.setInt("lan", lan);
        store.setInt("gold", 1234567);
        store.setInt("pizza", 98765);
        store.setInt("record", 4567890);
        if (s.mission >= 0) store.setInt("missid", s.mission);
        // Three runs on the leaderboard; the score notice was seen, so Ranks opens it.
        store.setInt("scrwrnng", 1);
        store.setString("lclbrds", "CgkIlrnd0rEQEAIQAQ\t4567890\t2026-03-09\tDRAGON BOY\n"
                                   "CgkIlrnd0rEQEAIQAQ\t1234567\t2026-03-05\tNINJA GIRL\n"
                                   "CgkIlrnd0rEQEAIQAQ\t900\t2026-03-01\tROBO\n");
        app::SessionConfig sc;
        sc.dataDir = fetest::gameData();
        sc.store = &store;
        sc.firstScene = s.scene;
        if (s.board) sc.socialUrl = "http://127.0.0.1:1";
        std::string error;
        auto session = app::Session::create(sc, error);
        EXPECT_TRUE(session) << error;
        if (!session) return 0;
        eng::Runtime& rt = session->rt();
        rt.input.setScreenSize(w, h);
        frames(rt, 3);
        s.reach(rt);
        frames(rt, 40);
        std::vector<eng::UiItem> items;
        rt.ui.layout(rt.world, w, h, items);
        int checked = 0;
        for (const eng::UiItem& item : items) {
            const auto* t = item.object->get<eng::Text>();
            if (!t || !t->enabled() || t->text.empty()) continue;
            std::vector<fe::PlacedGlyph> placed;
            fe::TextLayout layout;
            layout.layout(*cache_, t->text, t->fontSize * item.scale, t->bold, game::gameTexts(rt).language(lan).han, item.rect,
                          fe::TextLayout::alignOf(t->align), true, placed);
            ++checked;
            // The ink of the glyphs, not their line spacing, must stay inside.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (const fe::PlacedGlyph& g : placed) {
                if (g.x1 <= g.x0 || g.y1 <= g.y0) continue;
                x0 = std::min(x0, g.x0);
                y0 = std::min(y0, g.y0);
                x1 = std::max(x1, g.x1);
                y1 = std::max(y1, g.y1);
            }
            const eng::Rect& r = item.rect;
            // A glyph may reach a little past its pen (the German "J" hangs 2 px
            // left of it at 18 px): that much is the font's, not an overflow.
            const float slack = 3;
            const bool inside = x0 >= r.x - slack && x1 <= r.x + r.w + slack && y0 >= r.y - slack &&
                                y1 <= r.y + r.h + slack;
            EXPECT_TRUE(inside) << s.name << " " << w << "x" << h << " lan " << lan << ": '" << t->text << "' at "
                                << item.object->path() << " leaves its box";
        }
        return checked;
    }
};

TEST_F(MenuTextFit, EveryCaptionOfTheNewScreensFitsItsBox) {
    const auto homeReady = [](eng::Runtime& rt) { frames(rt, 240); };
    const std::vector<Screen> screens = {
        // The counters with the store's big values: 1,234,567 coins, 98,765
        // pizza, a record of 4,567,890.
        {"home screen", 0, homeReady},
        {"coin packs", 0,
         [&](eng::Runtime& rt) {
             homeReady(rt);
             eng::send(rt.world.findRoot("home"), eng::Name("PressedButton"), eng::MessageArg{std::string("daily")});
         }},
        {"shop page boosters", 0,
         [&](eng::Runtime& rt) {
             homeReady(rt);
             eng::send(rt.world.findRoot("home"), eng::Name("PressedButton"), eng::MessageArg{std::string("daily")});
             frames(rt, 20);
             eng::send(rt.world.find("home/shop/card"), eng::Name("PressedButton"), eng::MessageArg{std::string("boost")});
         }},
        {"store dialog", 0,
         [&](eng::Runtime& rt) {
             homeReady(rt);
             eng::send(rt.world.findRoot("home"), eng::Name("PressedButton"), eng::MessageArg{std::string("daily")});
             frames(rt, 20);
             pressButton(rt, "home/shop/card/pack/scroller/group/1/5");
         }},
        {"pause panel", 1,
         [](eng::Runtime& rt) {
             frames(rt, 120);
             pressButton(rt, "hud/onfree/ps");
         }},
        {"mission pause panel", 1,
         [](eng::Runtime& rt) {
             frames(rt, 120);
             pressButton(rt, "hud/onfree/ps");
         },
         4, false, 1},  // laid out alike both ways: upright is enough
        {"scooter scene", 2, [](eng::Runtime& rt) { pressButton(rt, "canvas/sel/1"); }},
        {"shop scene boosters", 3, [](eng::Runtime&) {}},
        {"shop scene free coins", 3, [](eng::Runtime& rt) { pressButton(rt, "shopscene/downs/coins"); }},
        {"shop scene store", 3, [](eng::Runtime& rt) { pressButton(rt, "shopscene/downs/shop"); }},
        {"classic menu", 0,
         [&](eng::Runtime& rt) {
             homeReady(rt);
             pressButton(rt, "home/mainmenu/menu");
             frames(rt, 200);
         }},
        {"riders page", 0,
         [&](eng::Runtime& rt) {
             homeReady(rt);
             eng::send(rt.world.findRoot("home"), eng::Name("PressedButton"), eng::MessageArg{std::string("celect")});
             frames(rt, 40);
             pressButton(rt, "home/charselect/rh");
         }},
        {"options page", 0,
         [&](eng::Runtime& rt) {
             homeReady(rt);
             eng::send(rt.world.findRoot("home"), eng::Name("PressedButton"), eng::MessageArg{std::string("ops")});
         },
         12, true, -1, true},
        {"title card", 0, [](eng::Runtime&) {}, 1},
        {"classic coin packs", 0,
         [&](eng::Runtime& rt) {
             homeReady(rt);
             pressButton(rt, "home/mainmenu/menu");
             frames(rt, 200);
             pressButton(rt, "classic/mainmenu/ups/inapp");
         }},
        {"classic daily task", 0,
         [&](eng::Runtime& rt) {
             homeReady(rt);
             pressButton(rt, "home/mainmenu/menu");
             frames(rt, 200);
             pressButton(rt, "classic/mainmenu/ups/daily");
         }},
        // Laid out again upright; on a wide screen the leaderboard's own
        // test checks them.
        {"leaderboard", 0,
         [&](eng::Runtime& rt) {
             homeReady(rt);
             pressButton(rt, "home/mainmenu/right/lb");
         },
         13, false},
        {"the service's achievements", 0,
         [&](eng::Runtime& rt) {
             homeReady(rt);
             pressButton(rt, "home/mainmenu/right/arch");
             frames(rt, 40);
             pressButton(rt, "home/anchiements/card/gamecenter");
         },
         21, false},
        {"top games", 0,
         [&](eng::Runtime& rt) {
             homeReady(rt);
             pressButton(rt, "home/mainmenu/menu");
             frames(rt, 200);
             pressButton(rt, "classic/mainmenu/ups/lead");
         },
         4, false},
    };
    for (const Screen& s : screens)
        for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
            if (!s.wide && w > h) continue;
            for (int lan = 0; lan < 9; ++lan) EXPECT_GE(checkScreen(s, lan, w, h), s.captions) << s.name << " shows captions";
        }
}

}  // namespace
