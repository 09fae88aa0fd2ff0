// The game's pictures are drawn from their descriptions: the ticked box has
// ink where its tick runs, every description of the game draws, and a
// mistake in one names its file and line.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/data/document.h"
#include "frontend/font_chain.h"
#include "frontend/sprite_rasterizer.h"
#include "frontend_test_support.h"

namespace {

using fe::Bitmap;

class SpriteRasterizerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0);
        fonts_ = new fe::FontChain;
        std::string error;
        ASSERT_TRUE(fonts_->open({}, error)) << error;
    }
    static void TearDownTestSuite() {
        delete fonts_;
        TTF_Quit();
    }

    // The game's sprite catalogue, as the engine reads it: every file of the folder.
    static std::map<std::string, eng::DataNode> catalogue() {
        std::map<std::string, eng::DataNode> out;
        for (const auto& f : std::filesystem::directory_iterator(fetest::gameData() + "/sprites")) {
            if (f.path().extension() != ".sprites") continue;
            eng::DataError err;
            std::vector<eng::DataNode> items;
            EXPECT_TRUE(eng::loadDocument(f.path().string(), items, err)) << err.str();
            for (eng::DataNode& n : items) out.emplace(n.args.at(0), n);
        }
        return out;
    }

    static eng::DataNode parseOne(const std::string& text) {
        std::vector<eng::DataNode> items;
        eng::DataError err;
        EXPECT_TRUE(eng::parseDocument(text, "test.sprites", items, err)) << err.str();
        return items.empty() ? eng::DataNode{} : items[0];
    }

    // Share of the pixels of a box (unit coordinates, y down) that are close to a colour.
    static float shareNear(const Bitmap& b, float x0, float y0, float x1, float y1, int r, int g, int bl) {
        int hits = 0, total = 0;
        for (int y = static_cast<int>(y0 * b.height); y < static_cast<int>(y1 * b.height); ++y)
            for (int x = static_cast<int>(x0 * b.width); x < static_cast<int>(x1 * b.width); ++x) {
                const std::uint8_t* p = b.at(x, y);
                ++total;
                if (p[3] > 200 && std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - bl) < 40) ++hits;
            }
        return total ? static_cast<float>(hits) / total : 0;
    }

    static fe::FontChain* fonts_;
};

fe::FontChain* SpriteRasterizerTest::fonts_ = nullptr;

TEST_F(SpriteRasterizerTest, TheTickedBoxHasInkAlongItsTickAndTheEmptyOneNone) {
    const auto sprites = catalogue();
    fe::SpriteRasterizer raster(fonts_);
    Bitmap empty, ticked;
    eng::DataError err;
    ASSERT_TRUE(raster.draw(sprites.at("textures/pause/check1"), 1, empty, err)) << err.str();
    ASSERT_TRUE(raster.draw(sprites.at("textures/pause/check2"), 1, ticked, err)) << err.str();
    ASSERT_EQ(ticked.width, 64);
    // The tick's green (#22a447) around its corner, low in the middle of the box.
    EXPECT_GT(shareNear(ticked, 0.38f, 0.60f, 0.48f, 0.72f, 0x22, 0xa4, 0x47), 0.3f);
    EXPECT_EQ(shareNear(empty, 0.38f, 0.60f, 0.48f, 0.72f, 0x22, 0xa4, 0x47), 0.0f);
    // Both are white inside, with a dark border and transparent corners outside the rounding.
    EXPECT_GT(shareNear(empty, 0.3f, 0.3f, 0.7f, 0.7f, 255, 255, 255), 0.5f);
    EXPECT_GT(shareNear(empty, 0.0f, 0.45f, 0.06f, 0.55f, 0x3b, 0x45, 0x58), 0.5f);
    EXPECT_EQ(empty.at(0, 0)[3], 0);
    // Away from the tick the two are alike.
    EXPECT_GT(shareNear(ticked, 0.15f, 0.15f, 0.3f, 0.3f, 255, 255, 255), 0.9f);
}

TEST_F(SpriteRasterizerTest, ALetterBadgeHasItsLetterInTheMiddle) {
    const auto sprites = catalogue();
    fe::SpriteRasterizer raster(fonts_);
    Bitmap a, i;
    eng::DataError err;
    ASSERT_TRUE(raster.draw(sprites.at("textures/letters/A"), 1, a, err)) << err.str();
    ASSERT_TRUE(raster.draw(sprites.at("textures/letters/I"), 1, i, err)) << err.str();
    // White letter ink inside the badge's middle; an A has more of it than an I.
    const float inkA = shareNear(a, 0.3f, 0.3f, 0.7f, 0.7f, 255, 255, 255);
    const float inkI = shareNear(i, 0.3f, 0.3f, 0.7f, 0.7f, 255, 255, 255);
    EXPECT_GT(inkI, 0.05f);
    EXPECT_GT(inkA, inkI);
    // The letter is centred: ink left and right of the middle balance.
    EXPECT_NEAR(shareNear(a, 0.3f, 0.3f, 0.5f, 0.7f, 255, 255, 255), shareNear(a, 0.5f, 0.3f, 0.7f, 0.7f, 255, 255, 255), 0.08f);
}

TEST_F(SpriteRasterizerTest, EverySpriteOfTheGameDrawsAtItsSizeAndTwice) {
    fe::SpriteRasterizer raster(fonts_);
    const auto sprites = catalogue();
    for (const char* path : {"textures/icons/coin", "textures/icons/ticket", "textures/icons/pizza", "textures/pause/button"})
        EXPECT_TRUE(sprites.count(path)) << path;
    for (char d = '0'; d <= '9'; ++d) EXPECT_TRUE(sprites.count(std::string("textures/digits/") + d)) << d;
    for (char l = 'A'; l <= 'Z'; ++l) EXPECT_TRUE(sprites.count(std::string("textures/letters/") + l)) << l;
    EXPECT_TRUE(sprites.count("textures/boosters/magnet")) << "the other files are read too";
    for (const auto& [path, node] : sprites) {
        Bitmap b;
        eng::DataError err;
        ASSERT_TRUE(raster.draw(node, 2, b, err)) << err.str();
        eng::Vec2 size;
        ASSERT_TRUE(eng::parseVec2Value(*node.attr("size"), size));
        EXPECT_EQ(b.width, static_cast<int>(size.x * 2)) << path;
        int ink = 0;
        for (std::size_t k = 3; k < b.pixels.size(); k += 4) ink += b.pixels[k] > 128;
        EXPECT_GT(ink, b.width * b.height / 20) << path << " is nearly empty";
    }
}

TEST_F(SpriteRasterizerTest, MistakesNameTheFileAndLine) {
    fe::SpriteRasterizer raster(fonts_);
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"sprite a size=32,32 shape=hexagon", "shape is one of"},
        {"sprite a size=32,32 colour=#ffffff", "unknown attribute 'colour'"},
        {"sprite a shape=circle", "size=W,H"},
        {"sprite a size=32,32 color=red", "color is a colour"},
        {"sprite a size=32,32 text=\"\xEE\x80\x80\"", "no font draws U+E000"},
    };
    for (const Case& c : cases) {
        Bitmap b;
        eng::DataError err;
        EXPECT_FALSE(raster.draw(parseOne(c.text), 1, b, err)) << c.text;
        EXPECT_EQ(err.file, "test.sprites");
        EXPECT_EQ(err.line, 1);
        EXPECT_NE(err.message.find(c.message), std::string::npos) << c.text << ": " << err.message;
    }
}

}  // namespace
