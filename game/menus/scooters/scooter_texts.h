#pragma once
// The scooter scene's texts, one row per text in the nine languages
// (English, Turkish, German, Spanish, Italian, Russian, Chinese, Japanese,
// Korean). The scooter names and prices are the same in every language.
#include "game/core/language.h"

namespace game::texts {

inline constexpr Localized kScooterHome = {"Home", "Ana Menü", "Zuhause", "Casa", "Casa",
                                           "домой", "家", "ホーム", "홈"};
inline constexpr Localized kScooterBoosts = {"Boosts", "Yükselt", "Boosts", "Aumenta", "Aumenta",
                                             "повышает", "提升", "ブースト", "부스트"};
inline constexpr Localized kScooterSelect = {"Select", "Seç", "Wählen", "Seleccione", "Selezionare",
                                             "выберите", "选择", "選択する", "선택"};
inline constexpr Localized kScooterSelected = {"Selected", "Seçildi", "Ausgewählt", "Seleccionado", "Selezionato",
                                               "выбран", "选择", "選択した", "선택"};
// Shown when a scooter costs more coins than the player has.
inline constexpr Localized kScooterNotEnough = {"Not enough coins!",
                                                "Yeterli altın yok!",
                                                "Nicht genug Münzen!",
                                                "¡No tienes monedas suficientes!",
                                                "Monete insufficienti!",
                                                "Не хватает монет!",
                                                "金币不足！",
                                                "コインが足りません！",
                                                "코인이 부족합니다!"};
inline constexpr Localized kScooterComing = {"Coming soon", "Yakında", "Bald verfügbar", "Próximamente",
                                             "In arrivo", "Скоро", "即将推出", "近日公開", "곧 출시"};
inline constexpr Localized kScooterTitle = {"Scooters", "Scooterlar", "Roller", "Scooters", "Scooter",
                                            "Скутеры", "滑板车", "スクーター", "스쿠터"};

inline constexpr Localized kScooterScene[] = {kScooterHome,      kScooterBoosts, kScooterSelect, kScooterSelected,
                                              kScooterNotEnough, kScooterComing, kScooterTitle};

}  // namespace game::texts
