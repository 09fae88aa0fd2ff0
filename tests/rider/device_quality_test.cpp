// Drawing quality by machine: the rule (docs/quality.md) over the screens and
// renderers that matter, the choice in force (--quality over the options
// page), and what a reduced run scene and home scene change: no shadows,
// a view of 5000 units, plain looks for the city, the road, walls and lines.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene3d/light.h"
#include "engine/scene3d/shape.h"
#include "game/rider/device_quality.h"
#include "tests/rider/run_fixture.h"

namespace {

using game::QualityChoice;

constexpr const char* kGpu = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";
constexpr const char* kLlvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";

TEST(QualityRule, ReducesSmallScreensAndSoftwareDrawingUnlessTheChoiceSaysOtherwise) {
    struct Case {
        int w, h;
        const char* renderer;
        QualityChoice choice;
        bool reduced;
        bool lowCity;  // when reduced: the plainest city
        const char* what;
    };
    const Case cases[] = {
        {1080, 1920, kGpu, QualityChoice::Auto, false, false, "1080 x 1920 on a GPU"},
        {720, 1280, kGpu, QualityChoice::Auto, true, true, "720 x 1280: small"},
        {1280, 720, kGpu, QualityChoice::Auto, true, true, "the default window, 720 high"},
        {1440, 2560, kGpu, QualityChoice::Auto, false, false, "1440 x 2560 on a GPU"},
        {1080, 1920, kLlvmpipe, QualityChoice::Auto, true, false, "1080 x 1920 in software: the medium city"},
        {1440, 2560, "softpipe", QualityChoice::Auto, true, false, "softpipe"},
        {1920, 1080, "SwiftShader Device (Subzero)", QualityChoice::Auto, true, false, "SwiftShader"},
        {1920, 1080, "", QualityChoice::Auto, false, false, "no window: no renderer to judge"},
        {720, 1280, kGpu, QualityChoice::High, false, true, "high chosen on a small screen"},
        {1080, 1920, kLlvmpipe, QualityChoice::High, false, false, "high chosen in software"},
        {1440, 2560, kGpu, QualityChoice::Low, true, false, "low chosen on a big screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(game::reducedQuality({c.w, c.h, c.renderer, c.choice}), c.reduced);
        EXPECT_EQ(game::smallScreen(c.w, c.h), c.lowCity);
    }
}

class QualityScene : public ridertest::RunFixture {
protected:
    eng::Camera* cameraOf() { return rt().mainCamera()->get<eng::Camera>(); }
    std::vector<bool> shadowsOf(const char* root, std::initializer_list<const char*> lights) {
        std::vector<bool> out;
        for (const char* name : lights)
            out.push_back(rt().world.findRoot(root)->child(name)->get<eng::Light>()->shadows);
        return out;
    }
    std::string drawnAs(const std::string& look) {
        for (const auto& [from, to] : rt().render.lookSwaps())
            if (from == look) return to;
        return look;
    }
};

// The choice in force: --quality for this launch over "qlty" of the options
// page; a stored value that is none of 0, 1, 2 reads as auto.
TEST_F(QualityScene, TheCommandLineChoiceGoesBeforeTheOptionsPage) {
    struct Case {
        const char* flag;
        int stored;
        QualityChoice choice;
    };
    const Case cases[] = {
        {"", 0, QualityChoice::Auto}, {"", 1, QualityChoice::High}, {"", 2, QualityChoice::Low},
        {"", 7, QualityChoice::Auto}, {"low", 1, QualityChoice::Low}, {"high", 2, QualityChoice::High},
        {"auto", 2, QualityChoice::Auto},
    };
    startRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("--quality '") + c.flag + "', qlty " + std::to_string(c.stored));
        rt().device.quality = c.flag;
        store.setInt("qlty", c.stored);
        EXPECT_EQ(game::qualityChoice(rt()), c.choice);
    }
}

TEST_F(QualityScene, AReducedRunHasNoShadowsAShortViewAndPlainLooks) {
    // The default window in software, as on a machine without a GPU.
    startSession(1);
    rt().device.renderer = kLlvmpipe;
    rt().input.setScreenSize(1920, 1080);
    step();
    EXPECT_EQ(cameraOf()->farClip, 5000);
    EXPECT_EQ(shadowsOf("quality", {"SunLight", "BlockLight", "CharLight", "Ambiance", "HallowenSun"}),
              std::vector<bool>(5, false));
    EXPECT_EQ(drawnAs("building"), "building_me") << "a full-size screen gets the medium city";
    EXPECT_EQ(drawnAs("road"), "road_low");
    EXPECT_EQ(drawnAs("lane_line"), "lane_line_low");

    // The next run on a small screen: the plainest city.
    rt().input.setScreenSize(1280, 720);
    eng::DataError err;
    ASSERT_TRUE(rt().loadSceneNow(1, err)) << err.str();
    step();
    EXPECT_EQ(drawnAs("building"), "building_low");
}

TEST_F(QualityScene, AFullQualityRunKeepsItsSceneAndUndoesAnEarlierReducedOne) {
    store.setInt("qlty", 2);  // low chosen on the options page
    startSession(1);
    rt().input.setScreenSize(1920, 1080);
    step();
    ASSERT_EQ(drawnAs("road"), "road_low");

    store.setInt("qlty", 1);  // then high
    eng::DataError err;
    ASSERT_TRUE(rt().loadSceneNow(1, err)) << err.str();
    step();
    EXPECT_EQ(cameraOf()->farClip, 20000);
    EXPECT_EQ(shadowsOf("quality", {"SunLight", "BlockLight", "CharLight", "Ambiance", "HallowenSun"}),
              std::vector<bool>(5, true));
    for (const char* look : {"building", "road", "wall", "tunnel", "lane_line"}) EXPECT_EQ(drawnAs(look), look);
}

TEST_F(QualityScene, TheHomeBackdropIsDrawnPlainWhenReduced) {
    app::SessionConfig sc;
    sc.dataDir = LR_DATA_DIR;
    sc.store = &store;
    sc.audio = &audio;
    sc.device.quality = "low";  // --quality low
    sc.screenWidth = 1920;
    sc.screenHeight = 1080;
    std::string error;
    session = app::Session::create(sc, error);
    ASSERT_TRUE(session) << error;
    step();
    EXPECT_EQ(shadowsOf("quality", {"Ambiance", "HallowenSun"}), std::vector<bool>(2, false));
    EXPECT_EQ(drawnAs("building"), "building_me");
}

}  // namespace
