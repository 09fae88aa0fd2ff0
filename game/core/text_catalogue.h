#pragma once
// The game's texts in every language, loaded from data/texts when the game
// boots (docs/translating.md):
//
//   languages.list   one line per language the player can choose, in the
//                    order of their id ("lan" in the profile)
//   lanerider.pot    the template: every text's key (msgctxt) and its
//                    English (msgid); English is language 0
//   <code>.po        one translation per other language
//
// Everything is checked at load: a key the code or a scene uses that the
// template lacks, a text a language does not translate, a placeholder a
// translation drops or adds, a duplicate key, bad UTF-8. A language shows the
// English text only where its file says so (the flag use-english) or where
// the template marks a text the same in every language (read-only).
//
// After loading, a text is found by index: a TextKey's slot gives its row.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/document.h"
#include "game/core/language.h"
#include "game/core/text_key.h"

namespace eng {
class KeyValueStore;
class Runtime;
}  // namespace eng

namespace game {

struct Language {
    int id = 0;
    std::string code;  // "tr"
    std::string name;  // as the options page shows it
    std::string file;  // its translation under data/texts; "" for English
    int pictures = 1;  // its picture folder under "textures/main/"
    HanStyle han = HanStyle::Chinese;
    std::string font;  // a font family its script needs beyond the Noto faces ("NotoSansThai"), or ""
};

class TextCatalogue {
public:
    static constexpr const char* kLanguagesFile = "languages.list";
    static constexpr const char* kTemplateFile = "lanerider.pot";

    TextCatalogue();  // English only, without texts: a data folder without texts/

    // Reads and checks the folder's texts (data/texts); false with the file,
    // the line and what is wrong. A folder that does not exist leaves the
    // catalogue as it is.
    bool load(const std::string& textsFolder, eng::DataError& err);

    int languageCount() const { return static_cast<int>(languages_.size()); }
    // The language a stored id shows: its own for 1 .. count-1, English (0)
    // for 0 and every other value.
    int languageRow(int lan) const { return lan >= 1 && lan < languageCount() ? lan : 0; }
    const Language& language(int lan) const { return languages_[static_cast<std::size_t>(languageRow(lan))]; }
    // The player's choice ("lan"), as a row.
    int current(const eng::KeyValueStore& store) const;

    // The text of a key in a language (any stored id, by the rule above).
    std::string_view get(const TextKey& key, int lan) const {
        const std::size_t slot = key.slot();
        return slot < codeRows_.size() ? text(codeRows_[slot], lan) : std::string_view{};
    }

    // Rows by key, for scene captions that name a key (resolve it once); -1 for none.
    int row(std::string_view key) const;
    std::string_view text(int row, int lan) const {
        if (row < 0 || row >= rowCount()) return {};
        return texts_[static_cast<std::size_t>(languageRow(lan) * rowCount() + row)];
    }
    int rowCount() const { return static_cast<int>(keys_.size()); }
    const std::string& key(int row) const { return keys_[static_cast<std::size_t>(row)]; }

private:
    bool loadLanguages(const std::string& folder, std::vector<Language>& out, eng::DataError& err) const;
    bool loadTemplate(const std::string& file, eng::DataError& err);
    bool loadTranslation(const std::string& folder, const Language& lang, std::vector<std::string>& out,
                         eng::DataError& err) const;
    bool resolveCodeKeys(eng::DataError& err);

    std::vector<Language> languages_;
    std::vector<std::string> keys_;
    std::vector<std::string> sources_;  // the English text of each row
    std::vector<bool> sameEverywhere_;  // read-only in the template
    std::vector<int> lines_;            // each row's line in the template
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, int, KeyHash, std::equal_to<>> rows_;
    std::vector<std::string> texts_;  // [language * rowCount + row]
    std::vector<int> codeRows_;       // TextKey slot -> row
};

// The runtime's texts (loaded at boot) and the text of a key in the
// player's language.
const TextCatalogue& gameTexts(const eng::Runtime& rt);
std::string_view gameText(const eng::Runtime& rt, const TextKey& key);

// Call before Runtime::boot(): the texts load with the data.
void installTexts(eng::Runtime& rt);

}  // namespace game
