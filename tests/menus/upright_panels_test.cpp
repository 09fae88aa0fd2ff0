// The panels laid out again for a screen held upright (720x1280), against
// the same panels on a wide one (1280x720): the shop scene's boosts, free
// coins and store, the home shop's coin packs and boosters, the leaderboard with the service's
// achievements page, the classic menu's top games card, the options page and
// its language list. Upright every text and button stays inside its card and on
// the screen, no text is drawn smaller than on the wide screen, no two texts
// lie over each other and every button is big enough for a thumb. The
// classic main menu upright has nothing lying over anything else.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/ui_system.h"
#include "tests/menus/home_fixture.h"

namespace {

constexpr int kThumb = 48;  // pixels, the smaller side of a button upright

struct Drawn {
    eng::Rect rect;
    float fontPx = 0;  // 0: a button
    bool button = false;
};

// More than a sliver in common (boxes that touch by a pixel or two are no fault).
bool overlap(const eng::Rect& a, const eng::Rect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 3 && h > 3;
}

class UprightPanels : public menustest::HomeFixture {
protected:
    // The texts and buttons drawn below `root`, by path, on a w x h screen.
    std::map<std::string, Drawn> drawn(const std::string& root, int w, int h) {
        std::vector<eng::UiItem> items;
        rt().input.setScreenSize(w, h);
        rt().ui.layout(rt().world, w, h, items);
        std::map<std::string, Drawn> out;
        for (const eng::UiItem& item : items) {
            const std::string path = item.object->path();
            if (path.rfind(root, 0) != 0) continue;
            const auto* t = item.object->get<eng::Text>();
            const bool text = t && t->enabled() && !t->text.empty();
            const bool button = item.object->get<eng::Button>() != nullptr;
            if (!text && !button) continue;
            out[path] = {item.rect, text ? t->fontSize * item.scale : 0, button};
        }
        return out;
    }

    void expectUprightLayout(const std::string& name, const std::string& card, int atLeast) {
        SCOPED_TRACE(name);
        const std::map<std::string, Drawn> wide = drawn(card, 1280, 720);
        const std::map<std::string, Drawn> upright = drawn(card, 720, 1280);
        eng::GameObject* cardObject = rt().world.find(card);
        ASSERT_NE(cardObject, nullptr) << card;
        const eng::Rect box = rt().ui.rectOf(*cardObject, 720, 1280);
        EXPECT_TRUE(box.x >= -1 && box.y >= -1 && box.x + box.w <= 721 && box.y + box.h <= 1281)
            << "the card is on the screen: " << box.x << "," << box.y << " " << box.w << "x" << box.h;
        EXPECT_GE(static_cast<int>(upright.size()), atLeast) << "the panel is drawn";
        for (const auto& [path, d] : upright) {
            const eng::Rect& r = d.rect;
            EXPECT_TRUE(r.x >= box.x - 1 && r.y >= box.y - 1 && r.x + r.w <= box.x + box.w + 1 &&
                        r.y + r.h <= box.y + box.h + 1)
                << path << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h << " leaves its card";
            if (d.button) {
                EXPECT_GE(std::min(r.w, r.h), kThumb) << path << " is too small for a thumb";
            }
            if (d.fontPx > 0) {
                const auto w = wide.find(path);
                ASSERT_NE(w, wide.end()) << path << " is drawn upright only";
                EXPECT_GE(d.fontPx, w->second.fontPx - 0.01f) << path << " is drawn smaller upright";
            }
        }
        for (auto a = upright.begin(); a != upright.end(); ++a)
            for (auto b = std::next(a); b != upright.end(); ++b)
                if (a->second.fontPx > 0 && b->second.fontPx > 0) {
                    EXPECT_FALSE(overlap(a->second.rect, b->second.rect)) << a->first << " lies over " << b->first;
                }
    }

    // A screen laid out again upright: no text or button lies over another
    // one that is neither its own part nor its holder, and all are on the screen.
    void expectNothingOver(const std::string& name, const std::string& root) {
        SCOPED_TRACE(name);
        const std::map<std::string, Drawn> upright = drawn(root, 720, 1280);
        EXPECT_GE(upright.size(), 8u) << "the screen is drawn";
        const auto within = [](const std::string& path, const std::string& holder) {
            return path.size() > holder.size() && path.rfind(holder + "/", 0) == 0;
        };
        for (auto a = upright.begin(); a != upright.end(); ++a) {
            const eng::Rect& r = a->second.rect;
            EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.x + r.w <= 721 && r.y + r.h <= 1281) << a->first << " is cut off";
            for (auto b = std::next(a); b != upright.end(); ++b) {
                if (within(a->first, b->first) || within(b->first, a->first)) continue;
                EXPECT_FALSE(overlap(a->second.rect, b->second.rect)) << a->first << " lies over " << b->first;
            }
        }
    }

    // On a w x h screen the buttons below `root` that are not parts of one
    // another keep at least `gap` pixels between them, so a thumb hits the
    // one it means.
    void expectRoomBetweenButtons(const std::string& name, const std::string& root, float gap, int w = 720,
                                  int h = 1280) {
        SCOPED_TRACE(name + " on " + std::to_string(w) + "x" + std::to_string(h));
        std::map<std::string, eng::Rect> buttons;
        for (const auto& [path, d] : drawn(root, w, h))
            if (d.button) buttons[path] = d.rect;
        EXPECT_GE(buttons.size(), 4u) << "the page's buttons are drawn";
        for (auto a = buttons.begin(); a != buttons.end(); ++a)
            for (auto b = std::next(a); b != buttons.end(); ++b) {
                if (b->first.rfind(a->first + "/", 0) == 0) continue;
                const eng::Rect &p = a->second, &q = b->second;
                const float across = std::max(q.x - (p.x + p.w), p.x - (q.x + q.w));
                const float down = std::max(q.y - (p.y + p.h), p.y - (q.y + q.h));
                EXPECT_GE(std::max(across, down), gap) << a->first << " and " << b->first << " are "
                                                       << std::max(across, down) << " px apart";
            }
    }

    void pressAt(const std::string& path) {
        eng::GameObject* o = rt().world.find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_NE(o->get<eng::Button>(), nullptr) << path;
        o->get<eng::Button>()->press();
        step(40);
    }
};

TEST_F(UprightPanels, TheShopScenesPagesStandUpright) {
    startSession(3);
    step(180);  // the videos are ready: their buttons show
    expectUprightLayout("boosts", "shopscene/items", 11);
    pressAt("shopscene/downs/coins");
    expectUprightLayout("free coins", "shopscene/coins", 9);
    pressAt("shopscene/downs/shop");
    expectUprightLayout("store", "shopscene/shop", 20);
}

TEST_F(UprightPanels, TheHomePanelsStandUpright) {
    // Three runs on the board; the score notice was seen, so Ranks opens it.
    store.setInt("kvbirth", 1);
    store.setInt("record", 48250);
    store.setInt("scrwrnng", 1);
    store.setString("lclbrds", "CgkIlrnd0rEQEAIQAQ\t900\t2026-03-01\tROBO\n"
                               "CgkIlrnd0rEQEAIQAQ\t48250\t2026-03-09\tDRAGON BOY\n"
                               "CgkIlrnd0rEQEAIQAQ\t12000\t2026-03-05\tNINJA GIRL\n");
    openMainMenu();
    tap("mainmenu/downer/daily");
    step(20);
    expectUprightLayout("home shop coin packs", "home/shop/card", 20);
    eng::send(rt().world.find("home/shop/card"), eng::Name("PressedButton"), eng::MessageArg{std::string("boost")});
    step(40);
    expectUprightLayout("home shop boosters", "home/shop/card", 20);
    // With no coins the not-enough notice hangs over the booster tried, on
    // its row as the row stands upright.
    pressAt("home/shop/card/boost/items/3/0/tch");
    eng::GameObject* notice = rt().world.find("home/shop/card/boost/wrnng");
    ASSERT_TRUE(shown(notice));
    const eng::Rect over = rt().ui.rectOf(*notice, 720, 1280);
    const eng::Rect tried = rt().ui.rectOf(*rt().world.find("home/shop/card/boost/items/3"), 720, 1280);
    const eng::Rect first = rt().ui.rectOf(*rt().world.find("home/shop/card/boost/items/0"), 720, 1280);
    EXPECT_TRUE(overlap(over, tried)) << "the notice at y " << over.y << " is over the booster at y " << tried.y;
    EXPECT_FALSE(overlap(over, first)) << "the notice is not over the first booster";
    press("swex");
    step(40);

    tap("mainmenu/right/lb");
    step(40);
    ASSERT_TRUE(shown(rt().world.find("social/board/card/rows/r2")));
    expectUprightLayout("leaderboard", "social/board/card", 13);
    pressAt("social/board/card/close");

    tap("mainmenu/right/arch");
    step(40);
    pressAt("home/anchiements/card/gamecenter");
    expectUprightLayout("the service's achievements", "social/achs/card", 21);
    pressAt("social/achs/card/close");
    press("awex");
    step(40);

    tap("mainmenu/menu");
    step(200);
    expectNothingOver("classic main menu", "classic/mainmenu");
    pressAt("classic/mainmenu/ups/lead");
    expectUprightLayout("top games", "classic/topgames/card", 4);
}

// The options page has room between its buttons both ways up.
TEST_F(UprightPanels, TheOptionsPageAndItsLanguageListStandUprightWithRoom) {
    store.setInt("kvbirth", 1);
    openMainMenu();
    tap("mainmenu/downer/ops");
    step(40);
    expectUprightLayout("options", "home/options/card", 12);
    expectRoomBetweenButtons("options", "home/options/card", 10);
    expectRoomBetweenButtons("options", "home/options/card", 5, 1280, 720);
    // With a board known its row shows too, between Graphics and Home.
    rt().world.find("home/options/card/opps/bgon/board")->setActive(true);
    expectUprightLayout("options with the board's row", "home/options/card", 14);
    expectRoomBetweenButtons("options with the board's row", "home/options/card", 10);
    expectRoomBetweenButtons("options with the board's row", "home/options/card", 5, 1280, 720);
    pressAt("home/options/card/opps/bgon/lan");
    ASSERT_TRUE(shown(rt().world.find("home/options/card/language")));
    expectUprightLayout("languages", "home/options/card", 11);
    expectRoomBetweenButtons("languages", "home/options/card", 10);
}

}  // namespace
