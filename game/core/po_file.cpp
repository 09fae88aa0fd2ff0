/*
 * Reads translation entries from PO text. loadPoFile reads the whole file and hands it to
 * parsePoText, which goes line by line and feeds a Reader; the Reader gathers one entry at a time
 * and appends it to the output once a blank line, the start of another entry or the end of the
 * text closes it. The first error stops the parse with its file and line, and entries finished
 * before it stay in the output.
 */
#include "game/core/po_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace game {
namespace {

using eng::DataError;

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A quoted string at the start of `s` ("..." with escapes) into out.
bool unquote(std::string_view s, std::string& out, std::string& why) {
    // The size test matters for a lone quote character, which would otherwise count as both the
    // opening and the closing one.
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') {
        why = "a string is written in double quotes";
        return false;
    }
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            why = "a \" inside a string is written \\\"";
            return false;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // The backslash must have a character of its own before the closing quote. In "a\" it sits
        // at index 2 of 4, so the only thing left to escape is the closing quote.
        if (i + 2 >= s.size()) {
            why = "the string ends in a lone \\";
            return false;
        }
        switch (s[++i]) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            default: why = std::string("unknown escape \\") + s[i]; return false;
        }
    }
    return true;
}

// Splits at commas and skips empty pieces, so "a,,b" gives two flags. The loop also runs with
// start at the end of the text, where the last piece is empty.
void splitFlags(std::string_view s, std::vector<std::string>& flags) {
    std::size_t start = 0;
    while (start <= s.size()) {
        const std::size_t comma = std::min(s.find(',', start), s.size());
        const std::string_view f = trim(s.substr(start, comma - start));
        if (!f.empty()) flags.emplace_back(f);
        start = comma + 1;
    }
}

// The entry being read and which of its strings a "..." line continues.
struct Reader {
    const std::string& file;
    std::vector<PoEntry>& out;
    PoEntry entry;
    bool hasKey = false, hasSource = false, hasText = false;
    // Points into entry's own strings, so finish() clears it; a quoted line after a blank line is
    // then an error, not an addition to the wrong entry.
    std::string* last = nullptr;

    bool started() const { return hasKey || hasSource || hasText || !entry.flags.empty(); }

    // Closes the current entry and readies the Reader for the next. With nothing started it
    // succeeds, so repeated blank lines do no harm.
    bool finish(DataError& err) {
        if (!started()) return true;
        // An empty msgid without a msgctxt is the PO header, which is dropped. The same empty
        // msgid with a key is an ordinary entry.
        const bool header = !hasKey && hasSource && entry.source.empty();
        if (!header) {
            if (!hasKey) return fail(err, entry.line, "an entry without a key: give it a msgctxt line");
            if (!hasSource || !hasText) return fail(err, entry.line, "entry '" + entry.key + "' needs a msgid and a msgstr");
            out.push_back(std::move(entry));
        }
        entry = PoEntry{};
        hasKey = hasSource = hasText = false;
        last = nullptr;
        return true;
    }
    bool fail(DataError& err, int line, std::string message) const {
        err = {file, line, std::move(message)};
        return false;
    }
    // A keyword line: msgctxt, msgid or msgstr and its first string.
    bool keyword(std::string_view word, std::string_view rest, int line, DataError& err) {
        std::string* into = nullptr;
        bool* seen = nullptr;
        if (word == "msgctxt") {
            // Flags alone don't close the entry here, because a "#," line stands above the msgctxt
            // it belongs to.
            if (hasKey || hasSource || hasText) {
                if (!finish(err)) return false;
            }
            into = &entry.key, seen = &hasKey;
        } else if (word == "msgid") {
            if (hasSource) {
                if (!finish(err)) return false;
            }
            into = &entry.source, seen = &hasSource;
        } else if (word == "msgstr") {
            if (!hasSource) return fail(err, line, "msgstr before its msgid");
            if (hasText) return fail(err, line, "a second msgstr in one entry");
            into = &entry.text, seen = &hasText;
        } else if (word == "msgid_plural" || word.starts_with("msgstr[")) {
            return fail(err, line, "plural forms are not used: put the number in a placeholder such as {count}");
        } else {
            return fail(err, line, "unknown keyword '" + std::string(word) + "' (msgctxt, msgid or msgstr)");
        }
        // Must run before the seen flag is set, or started() would already be true. If a flag line
        // opened the entry, its line number is kept.
        if (!started()) entry.line = line;
        *seen = true;
        std::string why;
        if (!unquote(rest, *into, why)) return fail(err, line, why);
        last = into;
        return true;
    }
};

}  // namespace

bool PoEntry::hasFlag(std::string_view flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// Decodes each character to check it. E2 82 AC starts as 2, becomes 130, then 0x20AC, above the
// three-byte minimum of 0x800, so it passes.
bool validUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0, least = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) extra = 1, cp = c & 0x1F, least = 0x80;
        else if ((c & 0xF0) == 0xE0) extra = 2, cp = c & 0x0F, least = 0x800;
        else if ((c & 0xF8) == 0xF0) extra = 3, cp = c & 0x07, least = 0x10000;
        else return false;
        // The last continuation byte must lie inside the text, or the loop below would read past
        // the end.
        if (i + static_cast<std::size_t>(extra) >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Refuses forms longer than needed (C0 80 decodes to 0, below 0x80), values above the
        // Unicode range and surrogates.
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

bool parsePoText(std::string_view content, const std::string& file, std::vector<PoEntry>& out, DataError& err) {
    Reader r{file, out, {}};
    int lineNo = 0;
    std::size_t pos = 0;
    if (content.starts_with("\xEF\xBB\xBF")) pos = 3;  // a byte-order mark some editors write
    // With <= the loop also handles a last line without a newline; after a final newline it sees
    // one more, empty line.
    while (pos <= content.size()) {
        const std::size_t end = std::min(content.find('\n', pos), content.size());
        const std::string_view raw = content.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!validUtf8(raw)) return r.fail(err, lineNo, "this line is not valid UTF-8 (save the file as UTF-8)");
        const std::string_view line = trim(raw);
        if (line.empty()) {
            if (!r.finish(err)) return false;
            continue;
        }
        if (line.starts_with("#~")) continue;  // obsolete entry
        if (line.starts_with("#,")) {
            // Flags that follow a key or source belong to the next entry, so the current one is
            // closed first.
            if (r.hasKey || r.hasSource) {
                if (!r.finish(err)) return false;
            }
            if (!r.started()) r.entry.line = lineNo;
            splitFlags(line.substr(2), r.entry.flags);
            continue;
        }
        if (line.front() == '#') continue;  // comments for translators
        if (line.front() == '"') {
            if (!r.last) return r.fail(err, lineNo, "a continued string without a msgctxt, msgid or msgstr before it");
            std::string why;
            if (!unquote(line, *r.last, why)) return r.fail(err, lineNo, why);
            continue;
        }
        const std::size_t space = line.find_first_of(" \t");
        const std::string_view word = line.substr(0, space);
        // A keyword standing alone passes an empty rest, which unquote() refuses.
        const std::string_view rest = space == std::string_view::npos ? std::string_view{} : trim(line.substr(space));
        if (!r.keyword(word, rest, lineNo, err)) return false;
    }
    // The last entry may have no blank line after it, so it is closed here.
    return r.finish(err);
}

bool loadPoFile(const std::string& path, std::vector<PoEntry>& out, DataError& err) {
    // Binary mode leaves line ends as they are; trim() removes the '\r' of a Windows line end.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err = {path, 0, "cannot read the file"};
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parsePoText(text.str(), path, out, err);
}

}  // namespace game
