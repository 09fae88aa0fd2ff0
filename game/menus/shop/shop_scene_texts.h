#pragma once
// The shop scene's texts that its code writes (data/texts, shopscene.*).
#include "game/core/text_key.h"

namespace game::texts {

inline const TextKey kShopSceneBoost{"shopscene.boost"};
inline const TextKey kShopSceneHome{"shopscene.home"};
inline const TextKey kShopSceneCoins{"shopscene.coins"};
inline const TextKey kShopSceneStore{"shopscene.store"};
// The free-coins page's title: as its tab, but "Ücretsiz" in Turkish.
inline const TextKey kShopSceneCoinsTitle{"shopscene.coinstitle"};
// The booster rows' names, in the order of their levels (Level1 .. Level5).
inline const TextKey kShopSceneMagnet{"shopscene.magnet"};
inline const TextKey kShopSceneShield{"shopscene.shield"};
inline const TextKey kShopSceneClock{"shopscene.clock"};
inline const TextKey kShopSceneScoreMultiplier{"shopscene.scoremultiplier"};
inline const TextKey kShopSceneCoinMultiplier{"shopscene.coinmultiplier"};

}  // namespace game::texts
