#pragma once
// The scooter scene's texts that its code writes (data/texts, scooters.*).
// The scooter names and prices are the same in every language.
#include "game/core/text_key.h"

namespace game::texts {

inline const TextKey kScooterTitle{"scooters.title"};
inline const TextKey kScooterHome{"scooters.home"};
inline const TextKey kScooterBoosts{"scooters.boosts"};
inline const TextKey kScooterSelect{"scooters.select"};
inline const TextKey kScooterSelected{"scooters.selected"};
// Shown when a scooter costs more coins than the player has.
inline const TextKey kScooterNotEnough{"scooters.notenough"};

}  // namespace game::texts
