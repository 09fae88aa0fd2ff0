// Every page of the home screen laid out on a wide and an upright screen:
// each text is big enough to read and each text and button of the open page
// lies on the screen (upright the pages use their portrait layout,
// docs/ui.md), so nothing the player must
// read or press is cut off at an edge (but for the riders' icon bar, which
// scrolls on a wide screen, and what a scrolling list hides until scrolled to).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/ui_system.h"
#include "tests/menus/home_fixture.h"

namespace {

struct LayoutCase {
    const char* name;
    std::vector<std::string> taps;  // below home, in order
    const char* root;               // the page's object below home
    const char* close;              // the button name that closes it ("" for the home screen)
};

class PageLayout : public menustest::HomeFixture,
                   public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void expectOnScreen(const LayoutCase& c) {
        const auto [w, h] = GetParam();
        std::vector<eng::UiItem> items;
        rt().ui.layout(rt().world, w, h, items);
        const std::string prefix = std::string("home/") + c.root;
        int checked = 0;
        for (const eng::UiItem& item : items) {
            const std::string path = item.object->path();
            if (path.rfind(prefix, 0) != 0) continue;
            if (!item.object->get<eng::Text>() && !item.object->get<eng::Button>()) continue;
            // On a wide screen the riders' icon bar is a strip that scrolls to the browsed rider.
            if (w > h && path.rfind("home/charselect/charbar/", 0) == 0) continue;
            // In a scrolling list only the part inside its frame shows, and
            // the rest is reached by scrolling: that part must be on the screen.
            eng::Rect r = item.rect;
            if (item.clipped) {
                const float x0 = std::max(r.x, item.clip.x), y0 = std::max(r.y, item.clip.y);
                const float x1 = std::min(r.x + r.w, item.clip.x + item.clip.w);
                const float y1 = std::min(r.y + r.h, item.clip.y + item.clip.h);
                if (x1 <= x0 || y1 <= y0) continue;
                r = {x0, y0, x1 - x0, y1 - y0};
            }
            ++checked;
            // Readable on a phone: the old shrunk portrait drew labels 10 pixels high.
            if (const auto* t = item.object->get<eng::Text>(); t && !t->text.empty()) {
                EXPECT_GE(t->fontSize * item.scale, 12.0f) << c.name << " at " << w << "x" << h << ": " << path;
            }
            EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.x + r.w <= w + 1 && r.y + r.h <= h + 1)
                << c.name << " at " << w << "x" << h << ": " << path << " at " << r.x << "," << r.y << " " << r.w
                << "x" << r.h;
        }
        EXPECT_GT(checked, 3) << c.name << ": the page was not drawn";
    }
};

TEST_P(PageLayout, EveryTextAndButtonOfEachPageIsOnTheScreen) {
    const std::vector<LayoutCase> pages = {
        {"home screen", {}, "mainmenu", ""},
        {"riders", {"mainmenu/downer/celect"}, "charselect", "cswex"},
        {"options", {"mainmenu/downer/ops"}, "options", "owex"},
        {"shop", {"mainmenu/downer/daily"}, "shop", "swex"},
        {"daily", {"mainmenu/right/gift"}, "dailyreward", "dwex"},
        {"daily days", {"mainmenu/right/gift", "dailyreward/card/downbar/days"}, "dailyreward", "dwex"},
        {"achievements", {"mainmenu/right/arch"}, "anchiements", "awex"},
    };
    store.setInt("kvbirth", 1);
    openMainMenu();
    const auto [w, h] = GetParam();
    rt().input.setScreenSize(w, h);
    for (const LayoutCase& c : pages) {
        SCOPED_TRACE(c.name);
        for (const std::string& t : c.taps) {
            tap(t);
            step(40);
        }
        expectOnScreen(c);
        // Back to the home screen for the next page.
        if (*c.close) press(c.close);
        step(40);
    }
}

INSTANTIATE_TEST_SUITE_P(BothWays, PageLayout,
                         ::testing::Values(std::make_pair(1280, 720), std::make_pair(720, 1280)));

}  // namespace
