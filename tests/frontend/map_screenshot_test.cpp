// The mission map as a player sees it, drawn by the window frontend with
// SDL's offscreen driver, on a wide and on a tall screen and at a few points
// of progress: the stops before "mm" and the one at "mm" are gold, the rest
// grey, and the stop to play next lies on the screen between the bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/session.h"
#include "engine/store/memory_store.h"
#include "frontend/frontend.h"
#include "frontend/png_file.h"
#include "frontend_test_support.h"
#include "tests/support/temp_dir.h"

namespace {

struct Shot {
    int width, height;
    int mm;
};

std::string nameOf(const Shot& s) {
    return std::string(s.width > s.height ? "wide" : "tall") + "_mm" + std::to_string(s.mm);
}

class MapScreenshot : public ::testing::TestWithParam<Shot> {
protected:
    void SetUp() override {
        fetest::useHeadlessSdl();
        const Shot& s = GetParam();
        fe::FrontendOptions o;
        o.width = s.width;
        o.height = s.height;
        o.frames = 1;
        file_ = dir_.file("map.png");
        o.screenshot = file_;
        std::string error;
        frontend_ = fe::Frontend::create(o, error);
        ASSERT_TRUE(frontend_) << error;
        store_.setInt("mm", s.mm);
        store_.setInt("mssnhand", 1);
        app::SessionConfig sc;
        sc.dataDir = fetest::gameData();
        sc.store = &store_;
        sc.firstScene = 4;
        sc.audio = frontend_->audio();
        session_ = app::Session::create(sc, error);
        ASSERT_TRUE(session_) << error;
        rt().input.setScreenSize(s.width, s.height);
        rt().requestScene(4);  // laid out again for this screen
        rt().step();
    }

    eng::Runtime& rt() { return session_->rt(); }

    void shoot() {
        ASSERT_EQ(frontend_->run(rt()), 0);
        std::string error;
        ASSERT_TRUE(fe::PngFile::read(file_, shot_, error)) << error;
        std::filesystem::copy_file(file_, ::testing::TempDir() + "/lanerider-map-" + nameOf(GetParam()) + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    eng::GameObject* stop(int i) {
        for (eng::GameObject* g : rt().world.findRoot("map")->child("items")->children())
            if (eng::GameObject* s = g->child(std::to_string(i))) return s;
        return nullptr;
    }

    // The colour of a stop's disc beside its number; false when off the
    // screen or under the bars.
    bool disc(int i, int& r, int& g, int& b) {
        const Shot& s = GetParam();
        const eng::Rect rect = rt().ui.rectOf(*stop(i), s.width, s.height);
        const int x = static_cast<int>(rect.x + rect.w * 0.2f);
        const int yUp = static_cast<int>(rect.y + rect.h * 0.5f);
        const int bar = static_cast<int>(s.height * 120.0f / 1280.0f);
        if (x < 0 || x >= s.width || yUp < bar || yUp >= s.height - bar) return false;
        const std::uint8_t* p = shot_.at(x, s.height - 1 - yUp);
        r = p[0], g = p[1], b = p[2];
        return true;
    }

    lrtest::TempDir dir_;
    std::string file_;
    std::unique_ptr<fe::Frontend> frontend_;
    eng::MemoryStore store_;
    std::unique_ptr<app::Session> session_;
    fe::Bitmap shot_;
};

TEST_P(MapScreenshot, TheStopsShowTheProgress) {
    const Shot& s = GetParam();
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
                         ::testing::Values(Shot{640, 360, 1}, Shot{640, 360, 8}, Shot{640, 360, 40},
                                           Shot{360, 640, 1}, Shot{360, 640, 20}, Shot{360, 640, 40}),
                         [](const ::testing::TestParamInfo<Shot>& i) { return nameOf(i.param); });

}  // namespace
