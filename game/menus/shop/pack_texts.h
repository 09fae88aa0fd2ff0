#pragma once
// What the coin packs' notice says of a purchase that was not made
// (data/texts, shop.*).
#include "game/core/text_key.h"

namespace game::texts {

inline const TextKey kShopBuyCancel{"shop.buycancel"};
inline const TextKey kShopBuyFail{"shop.buyfail"};

}  // namespace game::texts
