#pragma once
// The options page's texts that its controller writes (the link captions are
// the page's own MenuCaptions). The texts are in data/texts.
#include "game/core/text_key.h"

namespace game::texts {

inline const TextKey kOptionsTitle{"options.title"};
inline const TextKey kOptionsMusic{"options.music"};
inline const TextKey kOptionsSound{"options.sound"};
inline const TextKey kOptionsLanguage{"options.language"};
inline const TextKey kOptionsHome{"options.home"};
inline const TextKey kLanguagesTitle{"languages.title"};
inline const TextKey kLanguagesBack{"languages.back"};

}  // namespace game::texts
