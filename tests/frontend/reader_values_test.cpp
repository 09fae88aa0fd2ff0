// The window's own data readers (sprites, the renderer's looks) against
// numbers that are not finite or out of range: each is refused with the
// file, the line and the attribute, as every reader of the game does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/document.h"
#include "frontend/look_palette.h"
#include "frontend/sprite_spec.h"

namespace {

struct Case {
    const char* text;  // line 2 of the file; line 1 is a good item
    // A fragment looked for anywhere in the error message, so the rest of the wording may change
    // without breaking a case.
    const char* says;
};

TEST(SpriteReader, NumbersThatAreNotFiniteOrOutOfRangeAreRefused) {
    // Finite values are here too: 3e38 still fits in a float, so a check for nan and inf alone
    // would let that radius through, and points=2 sits just under the lower limit of 3.
    const Case cases[] = {
        {"sprite b size=nan,64", "size=W,H"},
        {"sprite b size=64,inf", "size=W,H"},
        {"sprite b size=2000,64", "size=W,H"},
        {"sprite b size=-64,64", "size=W,H"},
        {"sprite b size=64,64 borderWidth=nan", "borderWidth is a number"},
        {"sprite b size=64,64 radius=3e38", "radius is a number"},
        {"sprite b size=64,64 markScale=-inf", "markScale is a number"},
        {"sprite b size=64,64 shape=star points=1e9", "points"},
        {"sprite b size=64,64 shape=star points=2", "points lies between 3 and 32"},
        {"sprite b size=64,64 color=#ff00zz", "color"},
    };
    for (const Case& c : cases) {
        std::vector<eng::DataNode> items;
        eng::DataError err;
        // The text itself must parse, nan and inf included, so that the refusal below comes from
        // the sprite reader and not from the document parser.
        ASSERT_TRUE(eng::parseDocument(std::string("sprite a size=64,64\n") + c.text + "\n", "t.sprites", items, err))
            << err.str();
        fe::SpriteSpec spec;
        // The good item goes through the same reader first, which ties the failure that follows to
        // the case's own line.
        EXPECT_TRUE(fe::readSpriteSpec(items[0], nullptr, spec, err)) << err.str();
        EXPECT_FALSE(fe::readSpriteSpec(items[1], nullptr, spec, err)) << c.text;
        EXPECT_EQ(err.file, "t.sprites");
        EXPECT_EQ(err.line, 2) << c.text;
        EXPECT_NE(err.message.find(c.says), std::string::npos) << c.text << ": " << err.message;
    }
}

TEST(LookReader, NumbersThatAreNotFiniteAreRefused) {
    // Looks and lights go through the same parse call; cell=-40 is finite and is refused for its
    // sign.
    const Case cases[] = {
        {"look b shine=nan", "shine is a number"},
        {"look b emit=inf", "emit is a number"},
        {"look b cell=inf,0.5", "cell is a pair"},
        {"look b band=0,3e38", "band is a pair"},
        {"look b cell=-40,0.5", "above 0"},
        {"light sun=nan,1,0", "sun is a direction"},
        {"light shadow=-inf", "shadow is a number"},
    };
    for (const Case& c : cases) {
        std::vector<eng::DataNode> items;
        eng::DataError err;
        ASSERT_TRUE(eng::parseDocument(std::string("look a color=#ffffff\n") + c.text + "\n", "t.looks", items, err))
            << err.str();
        fe::LookPalette palette;
        // The palette takes both items in one call, so only the line number checked below shows
        // that the second one was refused.
        EXPECT_FALSE(palette.parse(items, err)) << c.text;
        EXPECT_EQ(err.file, "t.looks");
        EXPECT_EQ(err.line, 2) << c.text;
        EXPECT_NE(err.message.find(c.says), std::string::npos) << c.text << ": " << err.message;
    }
}

}  // namespace
