/*
 * Turns a stored language id into a valid table row, then into a name or picture folder.
 */
#include "game/core/language.h"

#include <vector>

#include "engine/store/key_value_store.h"
#include "game/core/text_tables.h"

namespace game {

int languageRow(int lan) { return lan >= 1 && lan <= 8 ? lan : kEnglish; }

int currentLanguage(const eng::KeyValueStore& store) { return languageRow(store.getInt("lan")); }

std::string_view languageName(int lan) { return texts::kLanguageNames[static_cast<std::size_t>(languageRow(lan))]; }

// English and Turkish trade places here: row 0 gives folder 1 and row 1 gives folder 0.
int pictureFolder(int lan) {
    const int row = languageRow(lan);
    if (row == kEnglish) return 1;
    if (row == kTurkish) return 0;
    return row;
}

// The static vector keeps the returned span valid.
std::span<const TextTable> textTables() {
    static const std::vector<TextTable> tables = texts::allTables();
    return tables;
}

}  // namespace game
