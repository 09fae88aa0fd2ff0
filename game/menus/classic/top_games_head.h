#pragma once
// The classic main menu's top games panel: the player's best ("card/best"),
// whether the game service has signed the player in ("card/state", as the
// menu's last sign-in answered), and the leaderboard button, which signs in,
// reports the best and opens the service's leaderboard. Its closing clip
// ends with GoneMe, which hides the panel and gives the menu back
// (GoneTopGames to the parent).
#include "engine/core/class_info.h"

namespace game {

class TopGamesHead : public eng::ComponentOf<TopGamesHead> {
public:
    static constexpr const char* kClassName = "TopGamesHead";
    static void describe(eng::ClassBuilder<TopGamesHead>& b);

    void onEnable() override;
    void update() override;
    void GoneMe();

private:
    void showState();
    int shownState_ = 0;
};

}  // namespace game
