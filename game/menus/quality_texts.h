#pragma once
// The options page's drawing-quality row: its label and the three choices
// (data/texts).
#include "game/core/text_key.h"

namespace game::texts {

inline const TextKey kQualityLabel{"options.quality"};
inline const TextKey kQualityAuto{"options.quality.auto"};
inline const TextKey kQualityHigh{"options.quality.high"};
inline const TextKey kQualityLow{"options.quality.low"};

// By the stored choice: 0 auto, 1 high, 2 low.
inline const TextKey* const kQualityChoices[] = {&kQualityAuto, &kQualityHigh, &kQualityLow};

}  // namespace game::texts
