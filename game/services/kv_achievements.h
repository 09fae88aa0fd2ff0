#pragma once
// The platform achievements page: a row under `items` for each of the ten
// configured achievements (the four coin achievements and the six mission
// ones), its bar filled to the percent the service holds and a count against
// the achievement's target. PressedMe "gamecenter" opens the service's own
// achievements screen (with the local provider, this page); GetAchievements
// loads the player's achievements and fills the rows; GetAchievementFeatures
// loads the achievements' descriptions and keeps them for the process
// (ClassValues::achievementDescriptions; the script's `social state` prints
// them). A failed load keeps what an earlier one gave.
#include <string>

#include "engine/core/class_info.h"

namespace game {

class KvAchievements : public eng::ComponentOf<KvAchievements> {
public:
    static constexpr const char* kClassName = "KvAchievements";
    static void describe(eng::ClassBuilder<KvAchievements>& b);

    eng::ObjRef items;  // rows "0".."9", each with bar/abar/in and bar/abar/txt

    void PressedMe(const std::string& name);
    void GetAchievements();
    void GetAchievementFeatures();

    // Row and count of an achievement by its place in the configuration
    // (0..3 coins 100, 500, 1000, 2000; 4..9 missions 5..30).
    struct Row {
        const char* name;
        int target;
        bool missions;
    };
    static const Row kRows[10];
    static int shownCount(const Row& row, int percent, int mm);

private:
    void fill(const std::string& id, int percent);
};

}  // namespace game
