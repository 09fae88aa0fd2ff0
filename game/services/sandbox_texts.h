#pragma once
// What the desktop sandbox's store dialog and video screen write from code
// (data/texts, store.sandbox.*, ads.sandbox.*): the purchase's question and
// the kind of video playing. Their titles and buttons are scene captions.
#include "game/core/text_key.h"

namespace game::texts {

inline const TextKey kStoreQuestion{"store.sandbox.question"};
inline const TextKey kStoreQuestionBonus{"store.sandbox.questionbonus"};
inline const TextKey kAdRewarded{"ads.sandbox.rewarded"};
inline const TextKey kAdInterstitial{"ads.sandbox.interstitial"};

}  // namespace game::texts
