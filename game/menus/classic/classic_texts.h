#pragma once
// The classic main menu's texts that its code writes (data/texts, classic.*).
#include "game/core/text_key.h"

namespace game::texts {

inline const TextKey kMenuScore{"classic.score"};
inline const TextKey kMenuDailyTask{"classic.dailytask"};
inline const TextKey kMenuOptions{"classic.options"};
inline const TextKey kClassicSignedIn{"classic.signedin"};
inline const TextKey kClassicSignInFailed{"classic.signinfailed"};
inline const TextKey kClassicSignInHint{"classic.signinhint"};

}  // namespace game::texts
