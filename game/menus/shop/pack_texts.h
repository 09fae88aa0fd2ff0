#pragma once
// What the coin packs' notice says of a purchase that was not made, and the
// bonus offer's price once bought (data/texts, shop.*).
#include "game/core/text_key.h"

namespace game::texts {

inline const TextKey kShopBuyCancel{"shop.buycancel"};
inline const TextKey kShopBuyFail{"shop.buyfail"};
inline const TextKey kShopSold{"shop.sold"};

}  // namespace game::texts
