#pragma once
// The shop scene's texts, one row per text in the nine languages (English,
// Turkish, German, Spanish, Italian, Russian, Chinese, Japanese, Korean).
// The booster labels are the same in every language.
#include "game/core/language.h"

namespace game::texts {

inline constexpr Localized kShopSceneBoost = {"Boosts", "Yükselt", "Boosts", "Aumenta", "Aumenta",
                                              "повышает", "提升", "ブースト", "부스트"};
inline constexpr Localized kShopSceneHome = {"Home", "Ana Menü", "Zuhause", "Casa", "Casa",
                                             "домой", "家", "ホーム", "홈"};
inline constexpr Localized kShopSceneCoins = {"Free Coins", "Bedava", "Kostenlos", "Libre", "Libero",
                                              "бесплатно", "免费", "無料で", "무료"};
inline constexpr Localized kShopSceneStore = {"Store", "Dükkan", "Speicher", "Tienda", "Negozio",
                                              "магазин", "商店", "店", "상점"};
// The free-coins page's title: as its tab, but "Ücretsiz" in Turkish.
inline constexpr Localized kShopSceneCoinsTitle = {"Free Coins", "Ücretsiz", "Kostenlos", "Libre", "Libero",
                                                   "бесплатно", "免费", "無料で", "무료"};
inline constexpr Localized kShopScene[] = {kShopSceneBoost, kShopSceneHome,       kShopSceneCoins, kShopSceneStore,
                                           kShopSceneCoinsTitle};

}  // namespace game::texts
