#pragma once
// The nine languages. The player's choice is "lan" in the saved profile; every
// screen looks its texts up with it when it opens. Ids 1..8 pick their own
// language; 0 and every other value pick English.
#include <array>
#include <span>
#include <string_view>

namespace eng {
class KeyValueStore;
}

namespace game {

inline constexpr int kLanguageCount = 9;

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

// The table row for a stored language id: the id for 1..8, else 0 (English).
int languageRow(int lan);
// The row for the player's current choice ("lan").
int currentLanguage(const eng::KeyValueStore& store);

// One text in every language, indexed by row (0 English .. 8 Korean).
using Localized = std::array<std::string_view, kLanguageCount>;
inline std::string_view pick(const Localized& text, int lan) { return text[static_cast<std::size_t>(languageRow(lan))]; }

// The name of a language as the options page shows it.
std::string_view languageName(int lan);

// The folder of the language's pictures under "textures/main/": 1 for
// English (0 and any id outside 1..8), 0 for Turkish, the id for 2..8.
int pictureFolder(int lan);

// Every text table of the game, so tools and tests can walk all texts (the
// font coverage test proves each codepoint can be drawn).
struct TextTable {
    std::string_view name;
    std::span<const Localized> rows;
};
std::span<const TextTable> textTables();

}  // namespace game
