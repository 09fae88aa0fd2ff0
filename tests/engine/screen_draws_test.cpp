// Pictures put on the screen in pixels: what a frame step adds is there
// after the frame, in the order added, and gone when the next frame begins;
// a sprite the catalogue lacks is never queued.
#include <gtest/gtest.h>

#include "tests/engine/engine_fixture.h"

namespace {

// Puts the picture on the screen once per frame while `on`.
class Painter : public eng::ComponentOf<Painter> {
public:
    static constexpr const char* kClassName = "Painter";
    static void describe(eng::ClassBuilder<Painter>&) {}
    bool on = true;
    const std::string* picture = nullptr;
    void update() override {
        if (on) rt().screenDraws.add(picture, 10, 20, 40, 20);
    }
};

class ScreenDrawsTest : public enginetest::EngineTest {
protected:
    ScreenDrawsTest() {
        rt_.registry.add<Painter>();
        eng::DataError err;
        EXPECT_TRUE(rt_.boot(err)) << err.str();
    }
};

TEST_F(ScreenDrawsTest, TheCatalogueHoldsThePathAndTheSize) {
    const std::string* path = rt_.resources.spritePath("test/mark");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(*path, "test/mark");
    EXPECT_EQ(rt_.resources.spritePath(std::string("test/") + "mark"), path) << "one copy, held by the catalogue";
    int w = 0, h = 0;
    ASSERT_TRUE(rt_.resources.spriteSize("test/mark", w, h));
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 20);
    EXPECT_EQ(rt_.resources.spritePath("test/none"), nullptr);
    EXPECT_FALSE(rt_.resources.spriteSize("test/none", w, h));
}

TEST_F(ScreenDrawsTest, AFrameShowsWhatItsStepsAddedAndTheNextBeginsEmpty) {
    eng::GameObject* o = rt_.world.create("painter");
    auto* first = o->add<Painter>();
    auto* second = o->add<Painter>();
    first->picture = rt_.resources.spritePath("test/mark");
    second->picture = nullptr;  // unknown sprites are left out
    rt_.step();
    ASSERT_EQ(rt_.screenDraws.items().size(), 1u);
    const eng::ScreenDraw& d = rt_.screenDraws.items()[0];
    EXPECT_EQ(*d.sprite, "test/mark");
    EXPECT_EQ(d.x, 10);
    EXPECT_EQ(d.y, 20);
    EXPECT_EQ(d.w, 40);
    EXPECT_EQ(d.h, 20);
    rt_.step();
    EXPECT_EQ(rt_.screenDraws.items().size(), 1u) << "the queue is one frame's, not a growing list";
    first->on = false;
    rt_.step();
    EXPECT_TRUE(rt_.screenDraws.items().empty());
}

}  // namespace
