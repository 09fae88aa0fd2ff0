// The in-run HUD where the player sees it, on a wide and an upright screen:
// every part of it lies on the screen from the run's first frame on (while
// it pops in, with both booster bars and the letters board up), the panels
// keep clear of one another, and the multiplier badge tells the score
// multiplier of the moment.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/ui_system.h"
#include "game/runflow/panels.h"
#include "tests/runflow/runflow_fixture.h"

namespace runflowtest {
namespace {

class HudLayout : public RunFlowFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override { std::tie(screenW, screenH) = GetParam(); }

    eng::Rect rect(const std::string& path) { return rt().ui.rectOf(*ui(path), screenW, screenH); }

    // Every drawn item of the HUD's riding parts, checked to lie on the screen.
    void expectAllOnScreen(const std::string& when) {
        std::vector<eng::UiItem> items;
        rt().ui.layout(rt().world, screenW, screenH, items);
        int checked = 0;
        for (const eng::UiItem& item : items) {
            const std::string path = item.object->path();
            if (path.rfind("hud/onfree", 0) != 0 && path.rfind("hud/bares", 0) != 0 && path.rfind("hud/word", 0) != 0)
                continue;
            ++checked;
            const eng::Rect& r = item.rect;
            EXPECT_GE(r.x, -0.5f) << path << " " << when;
            EXPECT_GE(r.y, -0.5f) << path << " " << when;
            EXPECT_LE(r.x + r.w, screenW + 0.5f) << path << " " << when;
            EXPECT_LE(r.y + r.h, screenH + 0.5f) << path << " " << when;
        }
        EXPECT_GE(checked, 8) << "the HUD was not drawn " << when;
    }

    static bool overlap(const eng::Rect& a, const eng::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
};

TEST_P(HudLayout, EveryPartIsOnTheScreenAndClearOfTheOthers) {
    startRun();
    expectAllOnScreen("at the run's first frame");
    for (int frame = 0; frame < 90; frame += 5) {
        step(5);
        expectAllOnScreen("while it pops in, frame " + std::to_string(frame));
    }
    eng::GameObject* bars = hud()->child("bares");
    eng::send(bars, eng::Name("ShowMagnet"));
    eng::send(bars, eng::Name("ShowSouble"));
    game::panels::show(ui("word"));
    step(60);
    ASSERT_TRUE(shown(ui("bares/0")) && shown(ui("bares/1"))) << "both booster bars up";
    expectAllOnScreen("with both bars and the letters board");

    const std::vector<std::string> parts = {"onfree/scr", "onfree/gold", "onfree/ps", "bares/0", "bares/1", "word"};
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(overlap(rect(parts[i]), rect(parts[j]))) << parts[i] << " and " << parts[j] << " overlap";
    // The badge sits inside the score panel, clear of the number.
    const eng::Rect score = rect("onfree/scr"), badge = rect("onfree/scr/mltp"), number = rect("onfree/scr/bar");
    EXPECT_TRUE(badge.x >= score.x && badge.x + badge.w <= score.x + score.w);
    EXPECT_FALSE(overlap(badge, number));
}

TEST_P(HudLayout, TheBadgeShowsTheMultiplierAndDoublesWithTheDoubleScoreBooster) {
    store.setInt("scrmltp", 3);
    startRun();
    step(5);
    EXPECT_EQ(text(ui("onfree/scr/mltp/txt")), "x3");
    eng::send(collider(), eng::Name("Takeid"), 3);
    step(5);
    EXPECT_EQ(text(ui("onfree/scr/mltp/txt")), "x6");
    eng::send(collider(), eng::Name("BoostEnded"), 5);
    step(5);
    EXPECT_EQ(text(ui("onfree/scr/mltp/txt")), "x3");
}

// The continue offer's and the mission pause's buttons and the tickets chip
// lie inside their panel, clear of its rounded rim, and the mission pause's
// two buttons say their words at one size.
TEST_P(HudLayout, ThePanelsHoldTheirButtonsInsideTheirRim) {
    startRun();
    struct Case {
        const char* canvas;
        const char* panel;
        std::vector<const char*> parts;
    };
    const std::vector<Case> cases = {
        {"continue", "continue/items/bg", {"continue/items/have", "continue/items/bg/free", "continue/items/bg/video"}},
        {"mause",
         "mause/items/bgon",
         {"mause/items/btns/mesume", "mause/items/btns/home", "mause/items/bgon/free", "mause/items/bgon/0"}},
    };
    for (const Case& c : cases) {
        const eng::Rect panel = rect(c.panel);
        const float rim = 20 * eng::UiSystem::canvasScale(*ui(c.canvas)->get<eng::Canvas>(), screenW, screenH);
        for (const char* part : c.parts) {
            const eng::Rect r = rect(part);
            EXPECT_TRUE(r.x >= panel.x + rim && r.y >= panel.y + rim && r.x + r.w <= panel.x + panel.w - rim &&
                        r.y + r.h <= panel.y + panel.h - rim)
                << part << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h << " reaches the rim of " << c.panel
                << " at " << panel.x << "," << panel.y << " " << panel.w << "x" << panel.h;
        }
    }
    EXPECT_EQ(ui("mause/items/btns/mesume/txt")->get<eng::Text>()->fontSize,
              ui("mause/items/btns/home/txt")->get<eng::Text>()->fontSize);
}

INSTANTIATE_TEST_SUITE_P(BothWays, HudLayout,
                         ::testing::Values(std::make_pair(1280, 720), std::make_pair(720, 1280),
                                           std::make_pair(1080, 2400)));

}  // namespace
}  // namespace runflowtest
