#pragma once
// The game's texts, one table per screen, each row one text in the nine
// languages (English, Turkish, German, Spanish, Italian, Russian, Chinese,
// Japanese, Korean). Screens write them into their labels when they open.
#include <array>
#include <vector>

#include "game/core/language.h"

namespace game::texts {

// Language names as the options page shows them: each in every language.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageNames = {
    "English", "Türkçe", "German", "Spanish", "Italian", "Russian", "Chinese", "japanese", "Korean"};

// The options page.
inline constexpr Localized kOptionsTitle = {"Options", "Ayarlar", "Option", "Opción", "Opzione",
                                            "вариант", "选项", "オプション", "옵션"};
inline constexpr Localized kOptionsMusic = {"Music", "Müzik", "Music", "Music", "Music",
                                            "Music", "Music", "Music", "Music"};
inline constexpr Localized kOptionsSound = {"Sound Fx", "Ses Fx", "Sound Fx", "Sound Fx", "Sound Fx",
                                            "Sound Fx", "Sound Fx", "Sound Fx", "Sound Fx"};
inline constexpr Localized kOptionsLanguage = {"Language", "Dil", "Sprache", "Idioma", "Lingua",
                                               "язык", "语言", "言語", "언어"};
inline constexpr Localized kOptionsHome = {"Home", "Ana Menü", "Zuhause", "Casa", "Casa",
                                           "домой", "家", "ホーム", "홈"};
// The language list.
inline constexpr Localized kLanguagesTitle = {"Languages", "Diller", "Sprache", "Idioma", "Lingua",
                                              "язык", "语言", "言語", "언어"};
inline constexpr Localized kLanguagesBack = {"Back", "Geri", "Zurück", "Espalda", "Indietro",
                                             "назад", "回", "バック", "다시"};
// The classic home menu.
inline constexpr Localized kMenuScore = {"Score", "Skor", "Partitur", "Puntuación", "Punteggio",
                                         "оценка", "评分", "スコア", "점수"};
inline constexpr Localized kMenuDailyTask = {"Daily Task", "Günlük Görev", "Mission", "Misión", "Missione",
                                             "миссия", "每日任务", "毎日の仕事", "매일 작업"};
inline constexpr Localized kMenuOptions = {"Options", "Ayarlar", "Option", "Opción", "Opzione",
                                           "вариант", "选项", "オプション", "옵션"};

// All tables, for tools and tests that walk every text.
std::vector<TextTable> allTables();

}  // namespace game::texts
