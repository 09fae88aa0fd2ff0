#pragma once
// The texts of the mission map: the page's words in the nine languages, and
// each mission's line for its panel (Turkish has its own, every other
// language shows the English one).
#include <array>

#include "game/core/language.h"
#include "game/runflow/mission_catalogue.h"

namespace game::texts {

inline constexpr Localized kMapHome = {"Home", "Ana Menü", "Zuhause", "Casa", "Casa", "домой", "家", "ホーム", "홈"};
inline constexpr Localized kMapCaption = {"Mission ", "Görev ", "Mission ", "Misión ", "Missione ",
                                          "миссия ", "使命 ", "ミッション ", "미션 "};
inline constexpr Localized kMapBack = {"Back", "Geri", "Zurück", "Espalda", "Indietro", "назад", "回", "バック", "다시"};
inline constexpr Localized kMapPlay = {"Play", "Oyna", "Spielen", "Jugar", "Giocare", "играть", "播放", "遊ぶ", "재생"};
inline constexpr Localized kMapScore = {"Score", "Skor", "Partitur", "Puntuación", "Punteggio",
                                        "оценка", "评分", "スコア", "점수"};
inline constexpr Localized kMissionMapPage[] = {kMapHome, kMapCaption, kMapBack, kMapPlay, kMapScore};

// English for every language but Turkish.
constexpr Localized englishOrTurkish(std::string_view english, std::string_view turkish) {
    return {english, turkish, english, english, english, english, english, english, english};
}

// The panel's line of each mission, by its index (the mission number - 1).
// The double blanks belong to the texts.
inline constexpr std::array<Localized, kMissionCount> kMissionLines = {
    englishOrTurkish("Collect  100  Coins", "100  Altın Topla"),
    englishOrTurkish("Time Attack  30  Seconds", "30 Saniye Sür"),
    englishOrTurkish("Make  1000  Score", "1000 Skor Yap"),
    englishOrTurkish("Jump  5  times", "5 Kez Atla"),
    englishOrTurkish("Collect 2 Pizza pieces", "2 Pizza Dilimi Topla"),
    englishOrTurkish("Bend over 8  times", "8 Kez Egil"),
    englishOrTurkish("Collect  3  Magnet", "3 Mıknatıs Al"),
    englishOrTurkish("Make  2000  Score", "2000 Skor Yap"),
    englishOrTurkish("Collect  3  Shield", "3 Kalkan Al"),
    englishOrTurkish("Collect  250  Coins", "250  Altın Topla"),
    englishOrTurkish("Time Attack  60  Seconds", "60 Saniye Sür"),
    englishOrTurkish("Make  4000  Score", "4000 Skor Yap"),
    englishOrTurkish("Jump  15  times", "15 Kez Atla"),
    englishOrTurkish("Collect 5 Pizza pieces", "5 Pizza Dilimi Topla"),
    englishOrTurkish("Bend over 15  times", "15 Kez Egil"),
    englishOrTurkish("Collect  5  Magnet", "5 Mıknatıs Al"),
    englishOrTurkish("High jump  2  times", "2 Kez Rampadan Atla"),
    englishOrTurkish("Collect  5  Shield", "5 Kalkan Al"),
    englishOrTurkish("Collect  500  Coins", "500  Altın Topla"),
    englishOrTurkish("Time Attack  90  Seconds", "90 Saniye Sür"),
    englishOrTurkish("Make  6000  Score", "6000 Skor Yap"),
    englishOrTurkish("Jump  20  times", "20 Kez Atla"),
    englishOrTurkish("Collect 7 Pizza pieces", "7 Pizza Dilimi Topla"),
    englishOrTurkish("Bend over 20  times", "20 Kez Egil"),
    englishOrTurkish("Collect  8  Magnet", "8 Mıknatıs Al"),
    englishOrTurkish("High jump  3  times", "3 Kez Rampadan Atla"),
    englishOrTurkish("Collect  10  Shield", "10 Kalkan Al"),
    englishOrTurkish("Collect  1000  Coins", "1000  Altın Topla"),
    englishOrTurkish("Time Attack  150  Seconds", "150 Saniye Sür"),
    englishOrTurkish("Make  10000  Score", "10000 Skor Yap"),
    englishOrTurkish("Time Attack  200  Seconds", "200 Saniye Sür"),
    englishOrTurkish("Collect  1500  Coins", "1500  Altın Topla"),
    englishOrTurkish("Make  15000  Score", "15000 Skor Yap"),
    englishOrTurkish("Collect  2000  Coins", "2000  Altın Topla"),
    englishOrTurkish("Time Attack  240  Seconds", "240 Saniye Sür"),
    englishOrTurkish("Make  20000  Score", "20000 Skor Yap"),
    englishOrTurkish("Collect  2200  Coins", "2200  Altın Topla"),
    englishOrTurkish("Make  25000  Score", "25000 Skor Yap"),
    englishOrTurkish("Time Attack  300  Seconds", "300 Saniye Sür"),
    englishOrTurkish("Make  40000  Score", "40000 Skor Yap"),
};

}  // namespace game::texts
