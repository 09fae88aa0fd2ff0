#pragma once
// The shop scene's texts that its code writes (data/texts, shopscene.*).
// The booster labels are the same in every language.
#include "game/core/text_key.h"

namespace game::texts {

inline const TextKey kShopSceneBoost{"shopscene.boost"};
inline const TextKey kShopSceneHome{"shopscene.home"};
inline const TextKey kShopSceneCoins{"shopscene.coins"};
inline const TextKey kShopSceneStore{"shopscene.store"};
// The free-coins page's title: as its tab, but "Ücretsiz" in Turkish.
inline const TextKey kShopSceneCoinsTitle{"shopscene.coinstitle"};

}  // namespace game::texts
