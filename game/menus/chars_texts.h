#pragma once
// The character page's texts. The riders' names, their prices and the
// "SELECT" / "SELECTED" captions read the same in every language; the notice
// and the page's hint are in the nine languages (English, Turkish, German,
// Spanish, Italian, Russian, Chinese, Japanese, Korean).
#include <array>
#include <string_view>

#include "game/core/language.h"

namespace game::texts {

inline constexpr int kCharacterCount = 12;

inline constexpr std::array<std::string_view, kCharacterCount> kCharacterNames = {
    "DRAGON BOY", "SKULL GIRL", "SURFER JR", "PENNY",  "HERO FUNK",   "ELF GIRL",
    "JOE",        "MARY",       "PINK PIXY", "RAPPER YO!", "CRAFTER MAN", "SPACE GIRL"};

// What the price button shows; the first rider comes free.
inline constexpr std::array<std::string_view, kCharacterCount> kCharacterPriceTexts = {
    "0", "12,000", "17,000", "25,000", "35,000", "40,000", "50,000", "60,000", "75,000", "85,000", "95,000", "125,000"};

inline constexpr std::string_view kCharSelect = "SELECT";
inline constexpr std::string_view kCharSelected = "SELECTED";

inline constexpr Localized kCharsNotEnough = {"Not enough coins!",
                                              "Yeterli altın yok!",
                                              "Nicht genug Münzen!",
                                              "¡No tienes suficientes monedas!",
                                              "Monete insufficienti!",
                                              "Недостаточно монет!",
                                              "金币不足！",
                                              "コインが足りません！",
                                              "코인이 부족합니다!"};
inline constexpr Localized kCharsHint = {"Swipe to meet the riders",
                                         "Sürücüleri görmek için kaydır",
                                         "Wische, um die Fahrer zu sehen",
                                         "Desliza para ver a los pilotos",
                                         "Scorri per vedere i piloti",
                                         "Листай, чтобы увидеть гонщиков",
                                         "滑动查看车手",
                                         "スワイプしてライダーを見よう",
                                         "스와이프해서 라이더를 만나 보세요"};

inline constexpr Localized kCharacterPage[] = {kCharsNotEnough, kCharsHint};

}  // namespace game::texts
