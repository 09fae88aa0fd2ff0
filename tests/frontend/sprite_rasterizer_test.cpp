// The game's pictures are drawn from their descriptions: the ticked box has
// ink where its tick runs, every description of the game draws, every kind
// of shape, mark and fill draws the same pixels as it always has, and a
// mistake in one names its file and line.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/data/document.h"
#include "frontend/font_chain.h"
#include "frontend/sprite_rasterizer.h"
#include "frontend/sprite_spec.h"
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
        fe::SpriteSpec spec;
        ASSERT_TRUE(fe::readSpriteSpec(node, fonts_, spec, err)) << err.str();
        EXPECT_EQ(b.width, static_cast<int>(size.x * 2) + 2 * spec.pad(2)) << path;
        int ink = 0;
        for (std::size_t k = 3; k < b.pixels.size(); k += 4) ink += b.pixels[k] > 128;
        EXPECT_GT(ink, b.width * b.height / 20) << path << " is nearly empty";
    }
}

// A shadow falls past the shape into the picture's own margin and fades out
// there: it darkens below the card, and no pixel of the picture's edge is
// left dark (a shadow cut to a hard rectangle). A picture without one has
// no margin.
TEST_F(SpriteRasterizerTest, AShadowFadesOutInsideThePicturesMargin) {
    fe::SpriteRasterizer raster(fonts_);
    const auto node = [](const std::string& line) {
        std::vector<eng::DataNode> doc;
        eng::DataError err;
        EXPECT_TRUE(eng::parseDocument(line, "t", doc, err)) << err.str();
        return doc.empty() ? eng::DataNode{} : doc.front();
    };
    for (const char* shape : {"rounded radius=28", "rect", "circle"}) {
        SCOPED_TRACE(shape);
        const std::string line = std::string("sprite a size=128,128 shape=") + shape + " color=#24335a shadow=#00000080";
        Bitmap b;
        eng::DataError err;
        ASSERT_TRUE(raster.draw(node(line), 2, b, err)) << err.str();
        fe::SpriteSpec spec;
        ASSERT_TRUE(fe::readSpriteSpec(node(line), fonts_, spec, err)) << err.str();
        const int pad = spec.pad(2);
        ASSERT_GT(pad, 10);
        ASSERT_EQ(b.width, 256 + 2 * pad);
        int edgeMax = 0;
        for (int k = 0; k < b.width; ++k)
            for (const int v : {b.at(k, 0)[3], b.at(k, b.height - 1)[3], b.at(0, k)[3], b.at(b.width - 1, k)[3]})
                edgeMax = std::max(edgeMax, v);
        EXPECT_LE(edgeMax, 8) << "the shadow reaches the picture's edge";
        // Just below the shape's bottom edge, in the middle: the shadow.
        EXPECT_GT(b.at(b.width / 2, pad + 256 + pad / 3)[3], 30);
        // Above the shape it falls away sooner than below it.
        EXPECT_GT(b.at(b.width / 2, pad + 256 + pad / 3)[3], b.at(b.width / 2, pad - pad / 3)[3]);
    }
    fe::SpriteSpec plain;
    eng::DataError err;
    ASSERT_TRUE(fe::readSpriteSpec(node("sprite a size=128,128 shape=rect color=#24335a"), fonts_, plain, err));
    EXPECT_EQ(plain.pad(2), 0);
}

// FNV-1a over the size and the pixels.
std::uint64_t pixelHash(const Bitmap& b) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    const auto add = [&h](std::uint8_t v) { h = (h ^ v) * 0x100000001b3ull; };
    for (int v : {b.width, b.height})
        for (int k = 0; k < 4; ++k) add(static_cast<std::uint8_t>(v >> (8 * k)));
    for (std::uint8_t v : b.pixels) add(v);
    return h;
}

// Every shape, mark, gradient and direction, with borders, insets, shadows
// and texts, at the scales the game draws: any change to how a picture is
// drawn shows here as a changed hash. The hashes were taken from the
// rasteriser as it drew the game's first pictures (the shadowed ones again
// when their shadows got a margin to fade out in).
TEST_F(SpriteRasterizerTest, EveryKindOfPictureKeepsItsPixels) {
    struct Case {
        const char* text;
        float scale;
        std::uint64_t hash;
    } cases[] = {
        {"sprite a size=64,48 color=#ff8000", 2, 0xcdb779e6f360f3e5ull},
        {"sprite a size=64,48 color=#ff8000 color2=#0040ff", 2, 0x39329b41383195e5ull},
        {"sprite a size=64,48 color=#ff8000 color2=#0040ff gradient=horizontal border=#102030 borderWidth=3", 2, 0xeb1eaed4d0a760d5ull},
        {"sprite a size=64,64 shape=circle color=#ffffff color2=#203040 gradient=radial border=#000000 borderWidth=4 shadow=#00000055", 2, 0x2df86abe705f1a4dull},
        {"sprite a size=96,72 shape=rounded radius=20 color=#ffb43a color2=#f08a12 border=#ffffff borderWidth=4 shadow=#00000055 inset=4", 2, 0x8e41aae25a13fc59ull},
        {"sprite a size=51,37 shape=rounded color=#44aa44", 1.5, 0x3f6fe225ec8780e0ull},
        {"sprite a size=64,64 shape=star color=#ffe066 color2=#ffb000 border=#c47a00 borderWidth=3", 2, 0xe8408b05b8cb8921ull},
        {"sprite a size=64,64 shape=star points=7 inner=0.6 color=#ffe066", 1, 0xd0ba1340b9811659ull},
        {"sprite a size=64,64 shape=coin color=#ffd84a color2=#e3a21c border=#a8700c borderWidth=4", 2, 0xbb6528973533c6cfull},
        {"sprite a size=80,64 shape=arrow dir=right color=#ffffff border=#2d3a4f borderWidth=4", 2, 0x7fc35c5ff34c4c85ull},
        {"sprite a size=80,64 shape=arrow dir=left color=#ffffff border=#2d3a4f borderWidth=4", 1, 0x72289c6750c05039ull},
        {"sprite a size=64,80 shape=arrow dir=up color=#ffffff color2=#808080", 2, 0xd0142869836ebb35ull},
        {"sprite a size=64,80 shape=arrow dir=down color=#ffffff", 2, 0x50416b654b7cb99dull},
        {"sprite a size=64,64 shape=check color=#22a447", 2, 0x61ed5aeb9c38d224ull},
        {"sprite a size=96,64 shape=ticket radius=10 color=#ff6b6b color2=#ffffff border=#b83232 borderWidth=3", 2, 0x765f2c9162f2a22dull},
        {"sprite a size=64,64 shape=slice color=#ffd75e color2=#d98a3a border=#a85a1c borderWidth=3 dots=#d2402f", 2, 0x15816597241c31ecull},
        {"sprite a size=56,64 shape=shield color=#5aa9ff color2=#2f6fd6 border=#ffffff borderWidth=3 shadow=#00000060", 2, 0x9a7c09fc41950dd1ull},
        {"sprite a size=64,64 shape=none mark=dot markColor=#ff0000", 1, 0x6d52301d559480e5ull},
        {"sprite a size=64,64 shape=rounded radius=12 color=#ffffff border=#3b4558 borderWidth=5 mark=check markColor=#22a447", 2, 0x53815076882b9d3bull},
        {"sprite a size=64,64 shape=circle color=#ff5a4e mark=cross markColor=#ffffff markScale=0.7", 2, 0x470eb37e5dfb937dull},
        {"sprite a size=96,96 shape=circle color=#ffffff mark=pause markColor=#2d3a4f markScale=0.8 shadow=#00000055", 2, 0xc2f698bca20eea85ull},
        {"sprite a size=96,96 shape=circle color=#4cd264 mark=play markColor=#ffffff markScale=0.75", 2, 0x0b653dea437e509dull},
        {"sprite a size=48,48 shape=circle color=#4cd264 mark=plus markColor=#ffffff markScale=0.6 markWidth=0.22", 2, 0xc6a1e4657e1ca205ull},
        {"sprite a size=48,48 shape=rect color=#4cd264 mark=minus markColor=#ffffff", 1, 0xa7590134daf1cc65ull},
        {"sprite a size=64,64 shape=circle color=#8a96ad mark=clock markColor=#ffffff markScale=0.6", 2, 0x9df0f11e3e2a8532ull},
        {"sprite a size=104,104 shape=circle color=#5aa9ff color2=#2f6fd6 border=#ffffff borderWidth=5 mark=scooter markColor=#ffffff markScale=0.62", 2, 0xfbf899f1541df3eeull},
        {"sprite a size=64,64 shape=circle color=#5aa9ff border=#ffffff borderWidth=4 text=\"A\" textColor=#ffffff textSize=0.55 bold=1", 2, 0x36b600bba36753feull},
        {"sprite a size=48,64 shape=none text=\"7\" textColor=#ffd84a textSize=0.95 bold=1 textBorder=#7a3e00 textBorderWidth=3", 2, 0x4e5bdb731fd287c0ull},
        {"sprite a size=160,48 shape=rounded color=#1b2540 text=\"Пуск 開始\" textColor=#ffffff textSize=0.5 textDy=2 han=0", 2, 0x455467d06b75731eull},
    };
    fe::SpriteRasterizer raster(fonts_);
    for (const Case& c : cases) {
        Bitmap b;
        eng::DataError err;
        ASSERT_TRUE(raster.draw(parseOne(c.text), c.scale, b, err)) << c.text << ": " << err.str();
        EXPECT_EQ(pixelHash(b), c.hash) << c.text << " at " << c.scale;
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
