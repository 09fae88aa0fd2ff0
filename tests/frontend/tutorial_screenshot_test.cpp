// The first run's hints as a player sees them, drawn by the window frontend
// with SDL's offscreen driver on a 640 x 360 screen: when each hint is up,
// its band (a white arrow with a dark outline) lies in the rectangle the
// hint's arithmetic gives, and it is gone once the player has swiped.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "game/runflow/tutorial_manager.h"
#include "run_window_fixture.h"

namespace {

struct Box {
    int x, y, w, h;
};

class TutorialScreenshotTest : public fetest::RunWindowFixture {
protected:
    void SetUp() override {
        store_.setInt("missid", -1);  // a fresh profile's first free run
        openRun("lanerider-tutorial-");
    }

    game::TutorialManager* hint(int block) {
        eng::GameObject* b = rt().world.find("road/broo" + std::to_string(block));
        return b ? b->get<game::TutorialManager>() : nullptr;
    }
    bool stepUntil(const std::function<bool()>& holds, int maxFrames) {
        for (int i = 0; i < maxFrames && !holds(); ++i) rt().step();
        return holds();
    }

    // Across a band (left, right): along the line just above its middle (the
    // hand slides below it), from an eighth in to an eighth from the end.
    // Up and down: across the arrow's head, where it is widest, clear of the
    // hand at the hint's first frame. The line is the arrow's white fill;
    // the dark outline closes the arrow at both far ends of the rectangle.
    void expectBand(const Box& b, int arow, const std::string& moment) {
        SCOPED_TRACE(moment);
        int white = 0, samples = 0;
        const bool across = arow == 1 || arow == -1;
        if (across) {
            for (int t = b.w / 8; t < b.w * 7 / 8; t += 4, ++samples) white += bandWhite(b.x + t, b.y + b.h / 2 - 6);
        } else {
            const int y = arow == 2 ? b.y + b.h * 3 / 10 : b.y + b.h * 7 / 10;
            for (int x = b.x + b.w * 3 / 10; x < b.x + b.w * 7 / 10; x += 2, ++samples) white += bandWhite(x, y);
        }
        EXPECT_GE(white, samples * 9 / 10) << "the band's fill is not where the arithmetic puts it";
        auto outlineNear = [&](int x0, int y0, int dx, int dy) {
            for (int i = 0; i < 32; ++i)
                if (bandOutline(x0 + dx * i, y0 + dy * i)) return true;
            return false;
        };
        if (across) {
            EXPECT_TRUE(outlineNear(b.x, b.y + b.h / 2 - 6, 1, 0)) << "no outline at the band's left end";
            EXPECT_TRUE(outlineNear(b.x + b.w - 1, b.y + b.h / 2 - 6, -1, 0)) << "no outline at the band's right end";
            EXPECT_FALSE(bandWhite(b.x - 3, b.y + b.h / 2 - 6)) << "the band reaches past its left end";
            EXPECT_FALSE(bandWhite(b.x + b.w + 2, b.y + b.h / 2 - 6)) << "the band reaches past its right end";
        } else {
            EXPECT_TRUE(outlineNear(b.x + b.w / 2, b.y, 0, 1)) << "no outline at the band's top";
            EXPECT_TRUE(outlineNear(b.x + b.w / 2, b.y + b.h - 1, 0, -1)) << "no outline at the band's foot";
        }
    }
    int bandWhite(int x, int y) const {
        const std::uint8_t* p = shot_.at(x, y);
        return p[0] >= 195 && p[1] >= 195 && p[2] >= 195 ? 1 : 0;
    }
    // The band's outline: dark blue-grey.
    bool bandOutline(int x, int y) const {
        const std::uint8_t* p = shot_.at(x, y);
        return p[0] < 90 && p[1] < 100 && p[2] < 120;
    }

};

// At 640 x 360: across, S = 640 * 400, the band 320 x 96 at (160, 132); up
// and down, S = 640 * 160, the band 128 x 240 at (256, 60).
TEST_F(TutorialScreenshotTest, EachHintsBandIsDrawnWhereItsArithmeticPutsIt) {
    struct Hint {
        int block, acnt;
        const char* name;
        eng::Key swipe;
        Box band;
        int arow;
    };
    const Hint hints[] = {
        {0, 2, "left", eng::Key::A, {160, 132, 320, 96}, -1},
        {0, 1, "right", eng::Key::D, {160, 132, 320, 96}, 1},
        {0, 3, "up", eng::Key::W, {256, 60, 128, 240}, 2},
        {1, 4, "down", eng::Key::S, {256, 60, 128, 240}, -2},
    };
    for (const Hint& h : hints) {
        game::TutorialManager* m = hint(h.block);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(stepUntil([&] { return m->state == 1 && m->acnt == h.acnt; }, 600)) << h.name;
        shoot(std::string("hint-") + h.name);
        expectBand(h.band, h.arow, h.name);
        rt().input.pressKey(h.swipe);
        shoot(std::string("after-") + h.name);
        EXPECT_TRUE(rt().screenDraws.items().empty()) << h.name;
        // The outline is gone from where it closed the arrow.
        const bool across = h.arow == 1 || h.arow == -1;
        int outline = 0;
        for (int i = 0; i < 32; ++i)
            outline += across ? bandOutline(h.band.x + h.band.w - 1 - i, h.band.y + h.band.h / 2 - 6)
                              : bandOutline(h.band.x + h.band.w / 2, h.band.y + i);
        EXPECT_EQ(outline, 0) << h.name << ": the band is still drawn after the swipe";
    }
}

}  // namespace
