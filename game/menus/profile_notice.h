#pragma once
// The strip at the top of the home screen and the run that tells the player
// about the saved profile: that progress can't be saved just now (and why),
// or, for the first seconds of a launch, that an unusable profile was moved
// aside (and where) or taken from its backup copy. It also asks the profile
// to try its refused writes again every few seconds, so a disk that has room
// again is used even while nothing new is written.
//
// Fields set in the scene: `panel` (the strip, shown and hidden) and `line`
// (its Text).
#include <string>

#include "engine/core/class_info.h"
#include "engine/core/object_ref.h"

namespace game {

class ProfileNotice : public eng::ComponentOf<ProfileNotice> {
public:
    static constexpr const char* kClassName = "ProfileNotice";
    static void describe(eng::ClassBuilder<ProfileNotice>& b);

    // How long the news of a moved or restored profile stays up after launch.
    static constexpr double kStartNoticeSeconds = 15;
    static constexpr int kCheckFrames = 30;
    static constexpr int kRetryFrames = 300;

    eng::ObjRef panel;
    eng::ObjRef line;

    void start() override;
    void update() override;

    // The text the strip shows now; empty when it is hidden.
    std::string noticeText() const;

private:
    void refresh();
    int frames_ = 0;
};

}  // namespace game
