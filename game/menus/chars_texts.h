#pragma once
// The riders page's texts that its code writes: the riders' names and the
// "SELECT" / "SELECTED" captions, the same in every language (read-only in
// data/texts/lanerider.pot). The page's notice and hint are MenuCaptions.
#include <array>

#include "game/core/text_key.h"

namespace game::texts {

inline constexpr int kCharacterCount = 12;

inline const TextKey kCharSelect{"riders.select"};
inline const TextKey kCharSelected{"riders.selected"};

inline const TextKey kCharacterName0{"riders.name.0"}, kCharacterName1{"riders.name.1"},
    kCharacterName2{"riders.name.2"}, kCharacterName3{"riders.name.3"}, kCharacterName4{"riders.name.4"},
    kCharacterName5{"riders.name.5"}, kCharacterName6{"riders.name.6"}, kCharacterName7{"riders.name.7"},
    kCharacterName8{"riders.name.8"}, kCharacterName9{"riders.name.9"}, kCharacterName10{"riders.name.10"},
    kCharacterName11{"riders.name.11"};
inline constexpr std::array<const TextKey*, kCharacterCount> kCharacterNames = {
    &kCharacterName0, &kCharacterName1, &kCharacterName2, &kCharacterName3, &kCharacterName4,  &kCharacterName5,
    &kCharacterName6, &kCharacterName7, &kCharacterName8, &kCharacterName9, &kCharacterName10, &kCharacterName11};

}  // namespace game::texts
