#pragma once
// Reads a gettext translation file (.po, or the .pot template) as translators'
// tools write it. The game uses a plain subset: one entry per text, its key
// in msgctxt, the English text in msgid, the translation in msgstr, flags on
// a "#," line. Strings may continue on following "..." lines and use the
// escapes \n \t \" \\. Obsolete entries ("#~") are skipped. Plural forms are
// not used (a number goes into a placeholder), and bad UTF-8, an unknown
// keyword, a bad escape or an entry without a key is an error with its line.
#include <string>
#include <vector>

#include "engine/data/document.h"

namespace game {

struct PoEntry {
    std::string key;     // msgctxt
    std::string source;  // msgid: the English text
    std::string text;    // msgstr
    std::vector<std::string> flags;
    int line = 0;  // of the entry's first line

    bool hasFlag(std::string_view flag) const;
};

// The entries of a file, without the header (the entry whose msgid is "").
bool parsePoText(std::string_view content, const std::string& file, std::vector<PoEntry>& out, eng::DataError& err);
bool loadPoFile(const std::string& path, std::vector<PoEntry>& out, eng::DataError& err);

// True when the text is well-formed UTF-8 (no overlong forms, no surrogates).
bool validUtf8(std::string_view text);

}  // namespace game
