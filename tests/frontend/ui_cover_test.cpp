// A canvas picture covers the screen (and the world behind it is not drawn)
// only when nothing behind could show: the whole screen, fully filled, fully
// opaque in its tint and in every pixel of its sprite.
#include <gtest/gtest.h>

#include "engine/ui/ui_elements.h"
#include "frontend/font_chain.h"
#include "frontend/frontend.h"
#include "frontend/glyph_cache.h"
#include "frontend/sprite_textures.h"
#include "frontend/ui_renderer.h"
#include "frontend_test_support.h"

namespace {

// One canvas child is laid out again for each row of a table, and the renderer is then asked
// whether it covers the screen. The first two rows must cover. Each later row changes one thing
// from the opaque sprite row, so a failure points at the rule that broke. The window comes first
// because the textures and the renderer need its GL context.
TEST(UiCoverTest, OnlyAWholeOpaquePictureOverTheScreenCoversIt) {
    fetest::useHeadlessSdl();
    fe::FrontendOptions o;
    o.width = 64;
    o.height = 64;
    std::string error;
    auto window = fe::Frontend::create(o, error);  // its GL context is current from here on
    ASSERT_TRUE(window) << error;
    fe::FontChain fonts;
    ASSERT_TRUE(fonts.open({}, error)) << error;
    fetest::DemoRuntime demo;
    eng::Runtime& rt = *demo.rt;

    // A copy, so the sprites added below stay out of the demo's own resources.
    std::map<std::string, eng::DataNode> sprites = rt.resources.sprites();
    std::vector<eng::DataNode> items;
    eng::DataError err;
    // Six digits give an opaque colour; the extra 80 is an alpha of 128 out of 255, about half.
    ASSERT_TRUE(eng::parseDocument("sprite test/flat size=16,16 color=#336699\n"
                                   "sprite test/seethrough size=16,16 color=#33669980\n",
                                   "test.sprites", items, err));
    for (const eng::DataNode& n : items) sprites.emplace(n.args[0], n);
    fe::SpriteTextures textures;
    ASSERT_TRUE(textures.load(sprites, &fonts, err)) << err.str();
    fe::GlyphCache glyphs(fonts);
    fe::UiRenderer ui(glyphs, textures);
    ASSERT_TRUE(ui.init(error)) << error;

    constexpr int kW = 320, kH = 180;
    ui.layout(rt, kW, kH);
    // Asked before the cover exists, so a true answer below can only come from the added picture.
    EXPECT_FALSE(ui.coversScreen(kW, kH)) << "the demo's panel and captions leave the road in view";

    eng::GameObject* canvas = rt.world.find("canvas");
    ASSERT_NE(canvas, nullptr);
    eng::GameObject* cover = rt.world.create("cover", canvas);
    auto* rect = cover->add<eng::UiRect>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    // With no size of its own the rectangle is just the span between its anchors: 320 wide at
    // right = 1, 160 at right = 0.5.
    rect->size = {0, 0};
    auto* image = cover->add<eng::Image>();

    struct Case {
        const char* what;
        const char* sprite;
        float alpha, fill, right;  // right: the anchor of its right edge
        bool covers;
    } cases[] = {
        {"a plain opaque rectangle", "", 1, 1, 1, true},
        {"an opaque sprite", "test/flat", 1, 1, 1, true},
        {"a sprite with transparent corners", "demo/coin", 1, 1, 1, false},
        {"a see-through sprite", "test/seethrough", 1, 1, 1, false},
        {"a see-through tint", "test/flat", 0.9f, 1, 1, false},
        {"filled in part", "test/flat", 1, 0.99f, 1, false},
        {"half the screen", "test/flat", 1, 1, 0.5f, false},
    };
    for (const Case& c : cases) {
        // The same object serves every row, so each row sets all the fields that vary and nothing
        // carries over.
        image->sprite.path = c.sprite;
        image->color = {1, 1, 1, c.alpha};
        image->fill = c.fill;
        rect->anchorMax = {c.right, 1};
        ui.layout(rt, kW, kH);
        EXPECT_EQ(ui.coversScreen(kW, kH), c.covers) << c.what;
    }
}

}  // namespace
