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

}  // namespace game::texts
