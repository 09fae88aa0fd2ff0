// The mission map as a player sees it, drawn by the window frontend with
// SDL's offscreen driver, on a wide and on a tall screen and at a few points
// of progress: the stops before "mm" and the one at "mm" are gold, the rest
// grey, and the stop to play next lies on the screen between the bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "session_shot.h"

namespace {

struct MapShot {
    int width, height;
    int mm;
};

std::string nameOf(const MapShot& s) {
    return std::string(s.width > s.height ? "wide" : "tall") + "_mm" + std::to_string(s.mm);
}

class MapScreenshot : public ::testing::TestWithParam<MapShot> {
protected:
    void SetUp() override {
        const MapShot& s = GetParam();
        store_.setInt("mm", s.mm);
        store_.setInt("mssnhand", 1);
        ASSERT_NO_FATAL_FAILURE(session_.open(s.width, s.height, store_, 4));
        rt().requestScene(4);  // laid out again for this screen
        rt().step();
    }

    eng::Runtime& rt() { return session_.rt(); }

    void shoot() { session_.shoot("map-" + nameOf(GetParam())); }

    eng::GameObject* stop(int i) {
        for (eng::GameObject* g : rt().world.findRoot("map")->child("items")->children())
            if (eng::GameObject* s = g->child(std::to_string(i))) return s;
        return nullptr;
    }

    // The colour of a stop's disc beside its number; false when off the
    // screen or under the bars.
    bool disc(int i, int& r, int& g, int& b) {
        const MapShot& s = GetParam();
        const eng::Rect rect = rt().ui.rectOf(*stop(i), s.width, s.height);
        const int x = static_cast<int>(rect.x + rect.w * 0.2f);
        const int yUp = static_cast<int>(rect.y + rect.h * 0.5f);
        const int bar = static_cast<int>(s.height * 120.0f / 1280.0f);
        if (x < 0 || x >= s.width || yUp < bar || yUp >= s.height - bar) return false;
        const std::uint8_t* p = session_.picture().at(x, s.height - 1 - yUp);
        r = p[0], g = p[1], b = p[2];
        return true;
    }

    eng::MemoryStore store_;
    fetest::SessionShot session_;
};

TEST_P(MapScreenshot, TheStopsShowTheProgress) {
    const MapShot& s = GetParam();
    shoot();
    const int current = std::max(0, s.mm - 1);
    int r = 0, g = 0, b = 0;
    ASSERT_TRUE(disc(current, r, g, b)) << "the stop to play is on the screen";
    EXPECT_GT(r, 200);
    EXPECT_GT(g, 110);
    EXPECT_LT(b, 120) << "gold: " << r << "," << g << "," << b;
    // A stop before it (done) is gold too; the next one (locked) grey.
    if (current > 0 && disc(current - 1, r, g, b)) {
        EXPECT_GT(r, 200) << "done";
        EXPECT_LT(b, 120) << "done";
    }
    if (current < 39 && disc(current + 1, r, g, b)) {
        EXPECT_LT(std::abs(r - g), 30) << "locked grey: " << r << "," << g << "," << b;
        EXPECT_LT(std::abs(g - b), 40) << "locked grey: " << r << "," << g << "," << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MapScreenshot,
                         ::testing::Values(MapShot{640, 360, 1}, MapShot{640, 360, 8}, MapShot{640, 360, 40},
                                           MapShot{360, 640, 1}, MapShot{360, 640, 20}, MapShot{360, 640, 40}),
                         [](const ::testing::TestParamInfo<MapShot>& i) { return nameOf(i.param); });

}  // namespace
