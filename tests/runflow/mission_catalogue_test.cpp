// The mission catalogue: goal kind and target by mission number, the goal's
// description in English and Turkish, and the icon path.
#include <gtest/gtest.h>

#include "game/runflow/mission_catalogue.h"
#include "tests/support/shipped_texts.h"

namespace {

using game::missionDescription;
using game::missionGoal;

// One table serves known and unknown missions: 17 must give kind 8 with target 2, while 0, -1 and
// 41 lie outside the catalogue and must give 0 for both fields.
TEST(MissionCatalogue, GoalsByMissionNumber) {
    struct Case {
        int mission, kind, target;
    };
    const Case cases[] = {
        {1, 1, 100},    {2, 2, 30},     {8, 3, 2000},  // a score goal, not coins
        {9, 9, 3},      {17, 8, 2},     {21, 3, 6000}, {26, 8, 3},  {31, 2, 200},
        {39, 2, 300},   {40, 3, 40000},
        {0, 0, 0},      {-1, 0, 0},     {41, 0, 0},  // no mission: kind and target stay 0
    };
    for (const Case& c : cases) {
        const game::MissionGoal g = missionGoal(c.mission);
        EXPECT_EQ(g.kind, c.kind) << "mission " << c.mission;
        EXPECT_EQ(g.target, c.target) << "mission " << c.mission;
    }
}

TEST(MissionCatalogue, EveryMissionHasAGoalOfAKnownKind) {
    int perKind[10] = {};
    for (int m = 1; m <= game::kMissionCount; ++m) {
        const game::MissionGoal g = missionGoal(m);
        // These two checks end the test at the first bad kind, because the kind indexes perKind
        // below and that array has slots 0 to 9 only.
        ASSERT_GE(g.kind, 1) << m;
        ASSERT_LE(g.kind, 9) << m;
        EXPECT_GT(g.target, 0) << m;
        ++perKind[g.kind];
    }
    EXPECT_EQ(perKind[1], 7);  // coins
    EXPECT_EQ(perKind[3], 9);  // score
    EXPECT_EQ(perKind[8], 2);  // ramps
}

// The numbers after the texts are goal kind, target and language, not a mission: 8, 3 asks for
// three high jumps although mission 8 is a score goal. Strings are compared exactly, so doubled
// and trailing spaces count.
TEST(MissionCatalogue, DescriptionsByLanguage) {
    EXPECT_EQ(missionDescription(testsupport::shippedTexts(), 1, 100, 1), "100 Altın Topla");
    EXPECT_EQ(missionDescription(testsupport::shippedTexts(), 1, 100, 0), "Collect  100  Coins");
    EXPECT_EQ(missionDescription(testsupport::shippedTexts(), 1, 100, 5), "Collect  100  Coins");  // every other language: English
    EXPECT_EQ(missionDescription(testsupport::shippedTexts(), 2, 30, 1), "30  Saniye Sür ");
    EXPECT_EQ(missionDescription(testsupport::shippedTexts(), 2, 30, 2), "Time Attack  30  Seconds");
    EXPECT_EQ(missionDescription(testsupport::shippedTexts(), 8, 3, 0), "High jump  3  times");
    EXPECT_EQ(missionDescription(testsupport::shippedTexts(), 6, 8, 1), "8  Kez Egil");
    EXPECT_EQ(missionDescription(testsupport::shippedTexts(), 7, 3, 1), "3  Mıknatıs Al");
    EXPECT_EQ(missionDescription(testsupport::shippedTexts(), 5, 2, 9), "Collect  2  Pizza pieces");
}

TEST(MissionCatalogue, NoDescriptionForAnUnknownKind) {
    // An unknown kind yields no value at all, which differs from an empty text.
    EXPECT_FALSE(missionDescription(testsupport::shippedTexts(), 0, 0, 0).has_value());
    EXPECT_FALSE(missionDescription(testsupport::shippedTexts(), 10, 5, 1).has_value());
}

TEST(MissionCatalogue, IconByKind) {
    EXPECT_EQ(game::missionIconPath(3), "textures/mini/3");
    // The path takes the kind, so mission 8, whose kind is 3, gets icon 3; passing the mission
    // number itself would ask for another picture.
    EXPECT_EQ(game::missionIconPath(missionGoal(8).kind), "textures/mini/3");
}

}  // namespace
