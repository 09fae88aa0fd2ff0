#pragma once
// The languages the game ships with, by the id the profile stores ("lan").
// Which languages exist, their names and their texts are data
// (data/texts/languages.list, game/core/text_catalogue.h): a stored id picks
// its own language when the data has it, every other value English.
namespace game {

enum LanguageId : int {
    kEnglish = 0,
    kTurkish = 1,
    kGerman = 2,
    kSpanish = 3,
    kItalian = 4,
    kRussian = 5,
    kChinese = 6,
    kJapanese = 7,
    kKorean = 8,
};

// Which Han faces draw a language's Chinese characters first (the same
// character is drawn differently in Chinese, Japanese and Korean).
enum class HanStyle : int { Chinese = 0, Japanese = 1, Korean = 2 };

}  // namespace game
