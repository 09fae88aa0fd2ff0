#pragma once
// The social service's object of the launch (services/social, kept across
// scenes like the video controller): it hands out the service's completions
// every frame and, when the local provider is asked to show its leaderboard,
// shows it in "board": the rows of the best runs on this machine, best
// first, each with its place, score, rider and date (with the shared
// leaderboard, its top list, filled again when a newer one arrives); "close" closes it. Its
// achievements screen is "achievements" (KvAchievements), filled as it opens.
#include <string>

#include "engine/core/class_info.h"

namespace game {

class SocialScreen : public eng::ComponentOf<SocialScreen> {
public:
    static constexpr const char* kClassName = "SocialScreen";
    static void describe(eng::ClassBuilder<SocialScreen>& b);

    static constexpr int kRows = 10;

    eng::ObjRef board;         // the leaderboard page, with card/rows/r0..r9 and card/empty
    eng::ObjRef achievements;  // the achievements page

    void awake() override;
    void update() override;
    void CloseBoard();

private:
    void fillBoard();
    bool boardShown_ = false;
    int filledRevision_ = 0;
    bool achievementsShown_ = false;
    bool kept_ = false;
};

}  // namespace game
