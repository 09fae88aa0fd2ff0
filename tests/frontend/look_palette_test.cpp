// The palette of looks: every look the game's scenes and templates name is
// in its palette, and a mistake in a looks file names its file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "frontend/look_palette.h"
#include "frontend_test_support.h"

namespace {

TEST(LookPaletteTest, TheGamePaletteHasEveryLookTheRunUses) {
    fe::LookPalette palette;
    eng::DataError err;
    ASSERT_TRUE(palette.load(fetest::gameData() + "/render", err)) << err.str();
    for (const char* name : {"road", "lane_line", "rail", "wall", "tunnel", "column", "train", "bus",
                             "car", "barrier_low", "barrier_high", "ramp", "roof", "coin", "rider_body", "rider_skin",
                             "scooter", "sky_far", "grass", "building"})
        EXPECT_NE(palette.find(name), nullptr) << name;
    // Every look a scene or template names: a misspelt one would be drawn in
    // the shape's plain colour without a word.
    int named = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(fetest::gameData())) {
        const std::string ext = e.path().extension().string();
        if (ext != ".prefab" && ext != ".scene") continue;
        std::ifstream in(e.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::size_t at = text.find(" look="); at != std::string::npos; at = text.find(" look=", at + 1)) {
            const std::size_t from = at + 6, to = text.find_first_of(" \n", from);
            const std::string name = text.substr(from, to - from);
            ++named;
            EXPECT_NE(palette.find(name), nullptr) << e.path().string() << " names the look '" << name << "'";
        }
    }
    EXPECT_GT(named, 100) << "the scan found the course's looks";
    // Things a player must tell apart at a glance differ in colour or pattern.
    const fe::Look* train = palette.find("train");
    const fe::Look* barrier = palette.find("barrier_low");
    ASSERT_TRUE(train && barrier);
    EXPECT_NE(train->pattern, barrier->pattern);
    EXPECT_FALSE(palette.find("building")->hasColor);  // buildings keep their own colours
}

TEST(LookPaletteTest, LooksAndLightAreRead) {
    fe::LookPalette palette;
    std::vector<eng::DataNode> items;
    eng::DataError err;
    ASSERT_TRUE(eng::parseDocument("light sun=0,1,0 ambient=#404040 shadow=0.3 skyline=#80808040\n"
                                   "look stripe color=#ff0000 color2=#ffffff pattern=stripes cell=20,0.25 band=0.1,0.9 shine=0.5 shadow=0\n"
                                   "look gone draw=0\n",
                                   "t.looks", items, err));
    ASSERT_TRUE(palette.parse(items, err)) << err.str();
    const fe::Look* l = palette.find("stripe");
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->hasColor);
    EXPECT_EQ(l->pattern, fe::Pattern::Stripes);
    EXPECT_FLOAT_EQ(l->cell[0], 20);
    EXPECT_FLOAT_EQ(l->cell[1], 0.25f);
    EXPECT_FLOAT_EQ(l->band[1], 0.9f);
    EXPECT_FALSE(l->shadow);
    EXPECT_TRUE(l->drawn);
    EXPECT_FALSE(palette.find("gone")->drawn);
    EXPECT_NEAR(palette.lighting().skyline.a, 0.25f, 0.01f);
    EXPECT_FLOAT_EQ(palette.lighting().shadowStrength, 0.3f);
    EXPECT_FLOAT_EQ(palette.lighting().sun.y, 1);
    EXPECT_EQ(palette.find("unknown"), nullptr);
}

// Reduced quality draws plainer looks in place of the patterned ones
// (CheckResolution); every one it names is in the game's palette, and a swap
// is undone by swapping a look back to itself.
TEST(LookPaletteTest, SwappedLooksStandInForTheirOriginals) {
    fe::LookPalette palette;
    eng::DataError err;
    ASSERT_TRUE(palette.load(fetest::gameData() + "/render", err)) << err.str();
    const fe::Look* road = palette.find("road");
    const fe::Look* plain = palette.find("road_low");
    ASSERT_TRUE(road && plain);
    EXPECT_EQ(plain->pattern, fe::Pattern::Solid);
    for (const char* low : {"building_me", "building_low", "wall_low", "tunnel_low", "lane_line_low"})
        EXPECT_NE(palette.find(low), nullptr) << low;
    EXPECT_NE(palette.find("lane_line")->pattern, palette.find("lane_line_low")->pattern)
        << "plain lane lines need no cut-out drawing";

    palette.setSwaps({{"road", "road_low"}, {"building", "building_low"}});
    EXPECT_EQ(palette.find("road"), plain);
    EXPECT_EQ(palette.find("building"), palette.find("building_low"));
    EXPECT_NE(palette.find("wall"), palette.find("wall_low"));
    palette.setSwaps({{"road", "road"}});
    EXPECT_EQ(palette.find("road"), road);
    EXPECT_NE(palette.find("building"), palette.find("building_low"));
}

TEST(LookPaletteTest, MistakesNameTheFileAndLine) {
    const char* cases[][2] = {
        {"look a pattern=zigzag", "pattern is solid"},
        {"look a colour=#ffffff", "unknown attribute 'colour'"},
        {"look a color=#ffffff\nlook a color=#000000", "described twice"},
        {"look a cell=0,1", "above 0"},
        {"look a draw=maybe", "draw is 0 or 1"},
        {"light skyline=grey", "skyline is a colour"},
        {"lamp sun=0,1,0", "'look NAME ...' and 'light ...'"},
    };
    for (const auto& c : cases) {
        fe::LookPalette palette;
        std::vector<eng::DataNode> items;
        eng::DataError err;
        ASSERT_TRUE(eng::parseDocument(c[0], "t.looks", items, err)) << c[0];
        EXPECT_FALSE(palette.parse(items, err)) << c[0];
        EXPECT_EQ(err.file, "t.looks");
        EXPECT_NE(err.message.find(c[1]), std::string::npos) << c[0] << ": " << err.message;
    }
}

}  // namespace
