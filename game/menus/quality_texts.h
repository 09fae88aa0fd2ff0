#pragma once
// The options page's drawing-quality row: its label and the three choices,
// one text per language (English, Turkish, German, Spanish, Italian,
// Russian, Chinese, Japanese, Korean).
#include "game/core/language.h"

namespace game::texts {

inline constexpr Localized kQualityLabel = {"Graphics", "Grafik", "Grafik", "Gráficos", "Grafica",
                                            "Графика", "画质", "画質", "그래픽"};
inline constexpr Localized kQualityAuto = {"Auto", "Otomatik", "Automatisch", "Automático", "Automatica",
                                           "Авто", "自动", "自動", "자동"};
inline constexpr Localized kQualityHigh = {"High", "Yüksek", "Hoch", "Alta", "Alta", "Высокая", "高", "高", "높음"};
inline constexpr Localized kQualityLow = {"Low", "Düşük", "Niedrig", "Baja", "Bassa", "Низкая", "低", "低", "낮음"};

// By the stored choice: 0 auto, 1 high, 2 low.
inline constexpr Localized kQualityChoices[] = {kQualityAuto, kQualityHigh, kQualityLow};
inline constexpr Localized kQualityRow[] = {kQualityLabel, kQualityAuto, kQualityHigh, kQualityLow};

}  // namespace game::texts
