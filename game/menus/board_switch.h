#pragma once
// The options page's "Shared Board" switch ("board/sw"): on, the leaderboard
// is the score server's shared one; off, the local one (the board's player
// and token stay in the profile, and switching on again resumes). A tap
// swaps the provider at once and keeps the choice ("brdon"). The row is
// shown only while the game knows a board's address (OptionsController).
#include "engine/core/class_info.h"

namespace game {

class BoardSwitch : public eng::ComponentOf<BoardSwitch> {
public:
    static constexpr const char* kClassName = "BoardSwitch";
    static void describe(eng::ClassBuilder<BoardSwitch>& b);

    void onEnable() override { showState(); }
    void PressedBoard();

private:
    void showState();
};

}  // namespace game
