// The sprite catalogue as textures: every description is checked at load
// but no picture is made until it is asked for or time is spare; each is
// made once; a kept picture is read instead of drawn; once all are made,
// kept pictures of descriptions that are gone are removed; a catalogue
// loaded again replaces the one before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "frontend/font_chain.h"
#include "frontend/frontend.h"
#include "frontend/sprite_textures.h"
#include "frontend_test_support.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class SpriteTexturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fetest::useHeadlessSdl();
        fe::FrontendOptions o;
        o.width = 64;
        o.height = 64;
        std::string error;
        window_ = fe::Frontend::create(o, error);  // its GL context is current from here on
        ASSERT_TRUE(window_) << error;
        ASSERT_TRUE(fonts_.open({}, error)) << error;
        demo_ = std::make_unique<fetest::DemoRuntime>();
    }

    const std::map<std::string, eng::DataNode>& sprites() const { return demo_->rt->resources.sprites(); }
    std::size_t keptFiles() const {
        std::size_t n = 0;
        std::error_code ec;
        for (const auto& f : fs::directory_iterator(cache_, ec)) n += f.path().extension() == ".rgba";
        return n;
    }

    lrtest::TempDir dir_;
    std::string cache_ = dir_.file("sprites");
    std::unique_ptr<fe::Frontend> window_;
    fe::FontChain fonts_;
    std::unique_ptr<fetest::DemoRuntime> demo_;
};

TEST_F(SpriteTexturesTest, PicturesAreMadeWhenAskedForOrInSpareTimeOnce) {
    fe::SpriteTextures textures(cache_);
    eng::DataError err;
    ASSERT_TRUE(textures.load(sprites(), &fonts_, err)) << err.str();
    ASSERT_EQ(textures.size(), sprites().size());
    EXPECT_EQ(textures.made(), 0u);
    EXPECT_EQ(keptFiles(), 0u);

    const fe::SpriteTexture* coin = textures.find("demo/coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_NE(coin->texture, 0u);
    EXPECT_EQ(coin->width, 64);
    EXPECT_EQ(textures.made(), 1u);
    EXPECT_EQ(textures.find("demo/coin"), coin);  // made once
    EXPECT_EQ(textures.made(), 1u);
    EXPECT_EQ(textures.find("no/such"), nullptr);
    EXPECT_EQ(keptFiles(), 1u);

    const std::string stale = cache_ + "/0123456789abcdef.rgba";
    std::ofstream(stale) << "a picture of a description that is gone";
    std::size_t passes = 0;
    while (textures.makeNext()) ++passes;
    EXPECT_EQ(passes, sprites().size() - 1);
    EXPECT_EQ(textures.made(), sprites().size());
    EXPECT_EQ(keptFiles(), sprites().size());
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(textures.makeNext());

    // The next start reads them all: no file is written again.
    std::map<fs::path, fs::file_time_type> written;
    for (const auto& f : fs::directory_iterator(cache_)) written[f.path()] = fs::last_write_time(f.path());
    fe::SpriteTextures again(cache_);
    ASSERT_TRUE(again.load(sprites(), &fonts_, err)) << err.str();
    while (again.makeNext()) {
    }
    EXPECT_NE(again.find("demo/coin"), nullptr);
    for (const auto& [path, time] : written) EXPECT_EQ(fs::last_write_time(path), time) << path;
}

TEST_F(SpriteTexturesTest, AMistakeInAnyDescriptionStopsTheLoadBeforeAnythingIsDrawn) {
    std::map<std::string, eng::DataNode> bad = sprites();
    std::vector<eng::DataNode> items;
    eng::DataError err;
    ASSERT_TRUE(eng::parseDocument("sprite zz/late size=32,32 shape=hexagon", "late.sprites", items, err));
    bad.emplace("zz/late", items[0]);
    fe::SpriteTextures textures(cache_);
    EXPECT_FALSE(textures.load(bad, &fonts_, err));
    EXPECT_EQ(err.str().rfind("late.sprites:1:", 0), 0u) << err.str();
    EXPECT_EQ(keptFiles(), 0u);

    // Loaded again, the catalogue is the new one only, with nothing made yet.
    ASSERT_TRUE(textures.load(sprites(), &fonts_, err)) << err.str();
    EXPECT_NE(textures.find("demo/coin"), nullptr);
    ASSERT_TRUE(textures.load(sprites(), &fonts_, err)) << err.str();
    EXPECT_EQ(textures.size(), sprites().size());
    EXPECT_EQ(textures.made(), 0u);
    EXPECT_EQ(textures.find("zz/late"), nullptr);
    while (textures.makeNext()) {
    }
    EXPECT_EQ(textures.made(), sprites().size());
}

}  // namespace
