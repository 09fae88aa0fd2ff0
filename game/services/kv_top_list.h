#pragma once
// The home canvas's leaderboard component: the Ranks button's
// GetMyGameCenter signs the player in (once a process), the record is then
// reported to the leaderboard, and a first record of 5000 or more brings the
// one-time score notice "war" under the record. gameCenterState (class-wide)
// runs 0 not started, 1 signing in, 2 signed in, 3 reporting, 4 reported,
// 5 done; a failed sign-in or report stops it at 1 or 3. The notice stays up
// for four seconds, then the leaderboard opens; once the record is reported,
// Ranks opens the leaderboard. The manual connect button's
// PressedGameCenterBtn is a press of Ranks.
#include <string>

#include "engine/core/class_info.h"

namespace game {

struct ClassValues;

class KvTopList : public eng::ComponentOf<KvTopList> {
public:
    static constexpr const char* kClassName = "KvTopList";
    static void describe(eng::ClassBuilder<KvTopList>& b);

    static constexpr int kNoticeScore = 5000;
    static constexpr int kNoticeFrames = 240;  // four seconds on screen

    std::string kvboard;  // the short leaderboard identifier (data/services/social.ids)
    int enwar = 0;        // 2 while the score notice is shown
    int noticeLeft = 0;   // frames the notice stays up

    void awake() override;
    void update() override;
    void GetMyGameCenter();
    void PressedGameCenterBtn() { GetMyGameCenter(); }

private:
    ClassValues& values() const;
    void reportScore();
    void reported(int score);
    eng::GameObject* notice();
};

}  // namespace game
