#pragma once
// The texts the daily pages (the word collection and the seven-day calendar)
// and the achievements page write. The texts are in data/texts.
#include "game/core/text_key.h"

namespace game::texts {

inline const TextKey kDailyWordTitle{"daily.word.title"};
inline const TextKey kDailyRewardsTitle{"daily.days.title"};
inline const TextKey kDailyWordTab{"daily.tab.word"};
inline const TextKey kDailyDaysTab{"daily.tab.days"};
inline const TextKey kDailyNewDay{"daily.newday"};
inline const TextKey kDailyDay{"daily.day"};  // {day}: the slot's day, 1..7
inline const TextKey kDailyWordHint{"daily.word.hint"};
inline const TextKey kDailyDaysHint{"daily.days.hint"};
inline const TextKey kAchCompleted{"achievements.completed"};

}  // namespace game::texts
