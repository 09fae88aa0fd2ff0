/*
 * Loads the game's languages and texts, refuses them at the first fault found, and serves lookups
 * from the result. load() keeps a fixed order because each step builds on the last: the language
 * list says which translations to read, the template sets the rows, each translation is fitted to
 * those rows, and the keys named in code become row numbers. A fault travels back as false with
 * the DataError filled in. installTexts() hooks this into the runtime, after which gameText() goes
 * from a key and the stored language to a string.
 */
#include "game/core/text_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "engine/runtime.h"
#include "engine/store/key_value_store.h"
#include "game/core/po_file.h"
#include "game/core/text_placeholders.h"

namespace game {
namespace fs = std::filesystem;
using eng::DataError;

namespace {

constexpr std::string_view kSameEverywhere = "read-only";  // template: the text is the same in every language
constexpr std::string_view kUseEnglish = "use-english";    // translation: this language shows the English

// Explicit ranges keep the test independent of the C locale; capitals and bytes above ASCII fail
// it.
bool keyChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_'; }

// all_of is true for an empty range, so emptiness needs its own test.
bool validKey(std::string_view key) { return !key.empty() && std::all_of(key.begin(), key.end(), keyChar); }

// A font family names files in the font folders, never a path.
bool validFamily(std::string_view s) {
    // With no '/', '\' or '.' allowed, a name such as "../x" cannot leave the font folder.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// On an unknown style `out` keeps its earlier value.
bool parseHan(std::string_view s, HanStyle& out) {
    if (s == "sc") out = HanStyle::Chinese;
    else if (s == "jp") out = HanStyle::Japanese;
    else if (s == "kr") out = HanStyle::Korean;
    else return false;
    return true;
}

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Names in `a` that `b` lacks, as "{x}, {y}".
std::string missingFrom(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::string out;
    // Only presence is compared, not order or count, so a translation may move placeholders
    // around. With a = x, y and b = y the result is "{x}"; an empty result means nothing is
    // missing.
    for (const std::string& n : a)
        if (std::find(b.begin(), b.end(), n) == b.end()) out += (out.empty() ? "{" : ", {") + n + "}";
    return out;
}

}  // namespace

// With no rows loaded, every text lookup gives an empty view, while language() still has row 0 to
// fall back on.
TextCatalogue::TextCatalogue() { languages_.push_back(Language{0, "en", "English", "", 1, HanStyle::Chinese, ""}); }

int TextCatalogue::current(const eng::KeyValueStore& store) const { return languageRow(store.getInt("lan")); }

int TextCatalogue::row(std::string_view key) const {
    // KeyHash and std::equal_to<> are transparent, so the view is looked up without building a
    // string.
    const auto it = rows_.find(key);
    return it == rows_.end() ? -1 : it->second;
}

bool TextCatalogue::load(const std::string& folder, DataError& err) {
    std::error_code ec;
    // Anything that is not a directory, or cannot be examined, counts as having no texts and is
    // not an error.
    if (!fs::is_directory(folder, ec)) return true;
    // Everything is built in a second catalogue, so a failed load leaves the present one
    // untouched.
    TextCatalogue fresh;
    // The constructor put English in already; left there, the list's own language 0 would fail the
    // check that an id equals the number of languages read so far.
    fresh.languages_.clear();
    if (!fresh.loadLanguages(folder, fresh.languages_, err)) return false;
    if (!fresh.loadTemplate((fs::path(folder) / kTemplateFile).string(), err)) return false;
    // texts_ is one block of rowCount() strings per language, in id order, and this is block 0.
    // With 3 rows, row 1 of language 2 is at 2 * 3 + 1 = 7, so each translation must add exactly
    // one full block.
    fresh.texts_ = fresh.sources_;  // English
    for (std::size_t l = 1; l < fresh.languages_.size(); ++l) {
        std::vector<std::string> texts;
        if (!fresh.loadTranslation(folder, fresh.languages_[l], texts, err)) return false;
        fresh.texts_.insert(fresh.texts_.end(), texts.begin(), texts.end());
    }
    if (!fresh.resolveCodeKeys(err)) return false;
    *this = std::move(fresh);
    return true;
}

bool TextCatalogue::loadLanguages(const std::string& folder, std::vector<Language>& out, DataError& err) const {
    const std::string file = (fs::path(folder) / kLanguagesFile).string();
    std::vector<eng::DataNode> nodes;
    if (!eng::loadDocument(file, nodes, err)) return false;
    std::set<std::string> files;
    for (const eng::DataNode& n : nodes) {
        const auto fail = [&](std::string message) {
            err = n.error(std::move(message));
            return false;
        };
        if (n.keyword != "language" || n.args.size() != 2 || !n.children.empty())
            return fail("a line is: language ID CODE name=\"...\" file=CODE.po pictures=N [han=sc|jp|kr] [font=FAMILY]");
        Language lang;
        // The id doubles as the index into languages_, so gaps and reordering are refused: the
        // third line must have id 2.
        if (!eng::parseIntValue(n.args[0], lang.id) || lang.id != static_cast<int>(out.size()))
            return fail("language " + n.args[0] + ": the ids run 0, 1, 2 ... in order (this one is " +
                        std::to_string(out.size()) + ")");
        lang.code = n.args[1];
        for (const auto& [name, value] : n.attrs) {
            if (name == "name") lang.name = value;
            else if (name == "file") lang.file = value;
            else if (name == "pictures") {
                if (!eng::parseIntValue(value, lang.pictures) || lang.pictures < 0)
                    return fail("pictures is a folder number under textures/main/, not '" + value + "'");
            } else if (name == "han") {
                if (!parseHan(value, lang.han)) return fail("han is sc, jp or kr, not '" + value + "'");
            } else if (name == "font") {
                if (!validFamily(value))
                    return fail("font names a font family (its files FAMILY-Regular.ttf, FAMILY-Bold.ttf), not '" +
                                value + "'");
                lang.font = value;
            } else {
                return fail("unknown field '" + name + "' (name, file, pictures, han, font)");
            }
        }
        // Language::pictures defaults to 1, so a forgotten field would not show in the value; the
        // node itself has to be asked.
        if (!n.has("pictures")) return fail("language " + lang.code + " needs pictures=N");
        if (lang.name.empty() || !validUtf8(lang.name)) return fail("language " + lang.code + " needs a name in UTF-8");
        if (lang.id == 0 && !lang.file.empty())
            return fail("language 0 is English, the template's own texts: it has no file");
        if (lang.id > 0 && !lang.file.ends_with(".po")) return fail("language " + lang.code + " needs file=NAME.po");
        if (lang.id > 0 && !files.insert(lang.file).second) return fail(lang.file + " is named twice");
        out.push_back(std::move(lang));
    }
    if (out.empty()) {
        err = {file, 0, "no languages: English at least (language 0 en ...)"};
        return false;
    }
    // A translation nobody names is a language entry forgotten.
    std::error_code ec;
    // The template's extension is ".pot", so it does not match here. If the folder cannot be
    // opened, the iterator equals the end and the loop is skipped.
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".po" && !files.count(e.path().filename().string())) {
            err = {e.path().string(), 0, "no language in " + std::string(kLanguagesFile) + " names this file"};
            return false;
        }
    return true;
}

bool TextCatalogue::loadTemplate(const std::string& file, DataError& err) {
    std::vector<PoEntry> entries;
    if (!loadPoFile(file, entries, err)) return false;
    for (const PoEntry& e : entries) {
        const auto fail = [&](std::string message) {
            err = {file, e.line, std::move(message)};
            return false;
        };
        if (!validKey(e.key)) return fail("the key " + inQuotes(e.key) + " is lower-case letters, digits, '.' and '_'");
        // rows_ fills as the loop goes, so a hit means an earlier entry had this key.
        if (const int first = row(e.key); first >= 0)
            return fail("the key '" + e.key + "' is given twice (first at line " +
                        std::to_string(lines_[static_cast<std::size_t>(first)]) + ")");
        if (!e.text.empty()) return fail("'" + e.key + "': the template's msgstr stays empty (English is the msgid)");
        if (e.source.empty()) return fail("'" + e.key + "' has no English text");
        std::vector<std::string> names;
        std::string why;
        if (!findPlaceholders(e.source, names, why)) return fail("'" + e.key + "': " + why);
        // rowCount() is the size of keys_, so the row number must be taken before the key is
        // pushed. keys_, sources_, sameEverywhere_ and lines_ grow together and share that index.
        rows_.emplace(e.key, rowCount());
        keys_.push_back(e.key);
        sources_.push_back(e.source);
        sameEverywhere_.push_back(e.hasFlag(kSameEverywhere));
        lines_.push_back(e.line);
    }
    return true;
}

bool TextCatalogue::loadTranslation(const std::string& folder, const Language& lang, std::vector<std::string>& out,
                                    DataError& err) const {
    const std::string file = (fs::path(folder) / lang.file).string();
    std::vector<PoEntry> entries;
    if (!loadPoFile(file, entries, err)) return false;
    out.assign(keys_.size(), {});
    // Holds the line where each row was translated; 0 means not seen yet, which relies on entries
    // carrying lines above 0.
    std::vector<int> seenAt(keys_.size(), 0);
    for (const PoEntry& e : entries) {
        const auto fail = [&](std::string message) {
            err = {file, e.line, "'" + e.key + "': " + std::move(message)};
            return false;
        };
        const int r = row(e.key);
        if (r < 0) return fail(std::string("no such text in ") + kTemplateFile + " (a misspelt or retired key)");
        const std::size_t i = static_cast<std::size_t>(r);
        if (seenAt[i]) return fail("given twice (first at line " + std::to_string(seenAt[i]) + ")");
        seenAt[i] = e.line;
        if (e.hasFlag("fuzzy")) return fail("marked fuzzy: check the translation, then remove the flag");
        // An exact comparison: if the English changes by even one character, the translation is
        // refused until it is brought up to date.
        if (e.source != sources_[i])
            return fail("translates " + inQuotes(e.source) + " but the English is now " + inQuotes(sources_[i]) +
                        " (msgmerge brings the file up to date)");
        const bool english = sameEverywhere_[i] || e.hasFlag(kUseEnglish);
        if (english) {
            // An msgstr that merely repeats the English is accepted as well as an empty one.
            if (!e.text.empty() && e.text != e.source)
                return fail(sameEverywhere_[i] ? "this text is the same in every language (read-only in the template)"
                                               : "use-english shows the English: leave msgstr empty");
            out[i] = sources_[i];
            continue;
        }
        if (e.text.empty()) return fail("not translated (write the msgstr, or flag it use-english to show the English)");
        std::vector<std::string> want, have;
        std::string why;
        // The result can be ignored, because loadTemplate() already refused any English text whose
        // placeholders do not parse.
        findPlaceholders(sources_[i], want, why);
        if (!findPlaceholders(e.text, have, why)) return fail(why);
        if (const std::string m = missingFrom(want, have); !m.empty()) return fail("the translation lacks " + m);
        if (const std::string x = missingFrom(have, want); !x.empty())
            return fail("the translation has " + x + ", which the English does not");
        out[i] = e.text;
    }
    // Rows the file never mentioned: read-only ones take the English, and any other fails. The
    // error points at the template's line, since the translation has no line to name.
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (seenAt[i]) continue;
        if (sameEverywhere_[i]) {
            out[i] = sources_[i];
            continue;
        }
        err = {(fs::path(folder) / kTemplateFile).string(), lines_[i],
               "'" + keys_[i] + "' has no entry in " + lang.file + " (" + lang.name + ")"};
        return false;
    }
    return true;
}

bool TextCatalogue::resolveCodeKeys(DataError& err) {
    codeRows_.clear();
    // get() indexes codeRows_ by TextKey::slot(), so one row is pushed per key, in the order of
    // all(), and none may be skipped. A missing key is reported at the source line where it was
    // declared.
    for (const TextKey* k : TextKey::all()) {
        const int r = row(k->key());
        if (r < 0) {
            err = {k->where().file_name(), static_cast<int>(k->where().line()),
                   "the text '" + std::string(k->key()) + "' is not in data/texts/" + kTemplateFile};
            return false;
        }
        codeRows_.push_back(r);
    }
    return true;
}

const TextCatalogue& gameTexts(const eng::Runtime& rt) { return rt.context<TextCatalogue>(); }

// The language is read from the store on each call, so a change shows at the next one. The view
// points into the catalogue's own strings; do not keep it across a successful load(), which
// replaces them.
std::string_view gameText(const eng::Runtime& rt, const TextKey& key) {
    const TextCatalogue& t = gameTexts(rt);
    return t.get(key, t.current(rt.store()));
}

void installTexts(eng::Runtime& rt) {
    auto texts = std::make_shared<TextCatalogue>();
    rt.setContext(texts);
    // The loader captures the shared pointer, so the catalogue lives as long as the loader does.
    // load() assigns into that same object, so references from gameTexts() still refer to it
    // afterwards. The data folder is asked for when loading runs, not at installation.
    rt.resources.addSource([texts](eng::Runtime& r, DataError& err) {
        return texts->load((fs::path(r.resources.dataDir()) / "texts").string(), err);
    });
}

}  // namespace game
