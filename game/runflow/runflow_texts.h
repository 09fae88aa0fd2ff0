#pragma once
// The texts the run's screens write when they open (data/texts).
#include "game/core/text_key.h"

namespace game::texts {

inline const TextKey kTapToPlay{"run.taptoplay"};
inline const TextKey kContinueCaption{"continue.caption"};
inline const TextKey kContinueVideo{"continue.video"};
inline const TextKey kMissionPauseCaption{"missionpause.caption"};
inline const TextKey kMissionPauseFree{"missionpause.free"};
inline const TextKey kMissionPauseResume{"missionpause.resume"};
inline const TextKey kMissionPauseHome{"missionpause.home"};

// The mission outcome panels (their home button is kMissionPauseHome).
inline const TextKey kMissionSuccessCaption{"missionsuccess.caption"};
inline const TextKey kMissionFailCaption{"missionfail.caption"};
inline const TextKey kMissionScore{"missionoutcome.score"};
inline const TextKey kMissionNext{"missionsuccess.next"};
inline const TextKey kMissionRetry{"missionfail.retry"};

// The surprise box.
inline const TextKey kRewardTitle{"surprisebox.title"};
inline const TextKey kRewardWord{"surprisebox.reward"};
inline const TextKey kRewardPizza{"surprisebox.pizza"};

}  // namespace game::texts
