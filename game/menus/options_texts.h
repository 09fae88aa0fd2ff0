#pragma once
// The options texts the code writes: the options page's (its link captions
// are MenuCaptions) and the run pause panel's switch states. The texts are
// in data/texts.
#include "game/core/text_key.h"

namespace game::texts {

inline const TextKey kOptionsTitle{"options.title"};
inline const TextKey kOptionsMusic{"options.music"};
inline const TextKey kOptionsSound{"options.sound"};
inline const TextKey kOptionsLanguage{"options.language"};
inline const TextKey kOptionsHome{"options.home"};
inline const TextKey kLanguagesTitle{"languages.title"};
inline const TextKey kLanguagesBack{"languages.back"};
// The state of the run's pause panel switches (OptionHeader), the same in every language.
inline const TextKey kSwitchOn{"pause.switch.on"};
inline const TextKey kSwitchOff{"pause.switch.off"};

}  // namespace game::texts
