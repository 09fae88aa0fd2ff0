/*
 * Turns indented text into a tree of nodes, each with a keyword, plain arguments and named values,
 * and converts single values to numbers, colours, vectors and lists. loadDocument reads a file and
 * passes its text to parseDocument, which first gathers cleaned logical lines, then tokenizes each
 * one and hangs it under the nearest less indented line before it. Faults come back as false with
 * a DataError that holds the file and, where one is known, the line. The tree keeps values as
 * text; the parse...Value functions are separate and report only success or failure.
 */
#include "engine/data/document.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/data/text_limits.h"

namespace eng {

// A line of 0 or less means the fault concerns the file as a whole, so no number is printed;
// loadDocument uses 0 for an empty document.
std::string DataError::str() const {
    if (file.empty()) return message;
    if (line <= 0) return file + ": " + message;
    return file + ":" + std::to_string(line) + ": " + message;
}

// nullptr means the name was not given, which differs from an empty value (`name=""`). The pointer
// leads into this node's own list, so it lasts only while attrs is left unchanged.
const std::string* DataNode::attr(std::string_view key) const {
    for (const auto& [k, v] : attrs)
        if (k == key) return &v;
    return nullptr;
}

namespace {

// One logical line: comment and indentation are already off, and a list spread over several lines
// is joined into text. number is then the line on which the list's item began.
struct Line {
    int number;
    int indent;
    std::string text;
};

// Reads a quoted text starting at s[i] == '"'; i ends past the closing quote.
bool readQuoted(std::string_view s, std::size_t& i, std::string& out) {
    ++i;
    while (i < s.size()) {
        const char c = s[i++];
        if (c == '"') return true;
        if (c == '\\' && i < s.size()) {
            const char e = s[i++];
            out += e == 'n' ? '\n' : e;
        } else {
            out += c;
        }
    }
    return false;
}

// A bracketed list as written, brackets included; quotes inside are respected.
bool readBracketed(std::string_view s, std::size_t& i, std::string& out) {
    int depth = 0;
    bool quoted = false;
    while (i < s.size()) {
        const char c = s[i++];
        out += c;
        if (quoted) {
            // Escapes are copied with their backslash, since parseListValue decodes them later.
            // Taking the next character along here keeps \" from ending the quote.
            if (c == '\\' && i < s.size()) out += s[i++];
            else if (c == '"') quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            // Only the bracket that matches the first one ends the list: in `[[1],2]` the depth
            // goes 1, 2, 1, 0.
            if (--depth == 0) return true;
        }
    }
    return false;
}

// Splits one logical line at spaces. The first token becomes the keyword, later bare ones become
// args and key=value pairs become attrs, in any order: `box "big one" size=64,64 [a, b]` gives the
// keyword box, the args `big one` and `[a, b]`, and size with the value `64,64`.
bool tokenize(const Line& line, const std::string& file, DataNode& node, DataError& err) {
    const std::string_view s = line.text;
    std::size_t i = 0;
    bool first = true;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        if (i >= s.size()) break;
        std::string key, value;
        bool hasKey = false;
        if (s[i] == '"') {
            if (!readQuoted(s, i, value)) {
                err = {file, line.number, "a quoted text is not closed"};
                return false;
            }
        } else {
            const std::size_t start = i;
            while (i < s.size() && s[i] != ' ' && s[i] != '=' && s[i] != '[' && s[i] != '"') ++i;
            std::string word(s.substr(start, i - start));
            if (i < s.size() && s[i] == '=') {
                hasKey = true;
                key = word;
                ++i;
                if (i < s.size() && s[i] == '"') {
                    if (!readQuoted(s, i, value)) {
                        err = {file, line.number, "the quoted value of '" + key + "' is not closed"};
                        return false;
                    }
                } else if (i < s.size() && s[i] == '[') {
                    if (!readBracketed(s, i, value)) {
                        err = {file, line.number, "the list value of '" + key + "' is not closed with ]"};
                        return false;
                    }
                } else {
                    // An unquoted value runs to the next space, so `a=b=c` gives a the value
                    // `b=c`, and `a=` followed by a space gives an empty one.
                    const std::size_t vs = i;
                    while (i < s.size() && s[i] != ' ') ++i;
                    value = std::string(s.substr(vs, i - vs));
                }
            } else if (i < s.size() && s[i] == '[') {
                // A word directly before a bracket stays one token with its list, spaces included:
                // `pick[1, 2]` is a single value.
                value = word;
                std::string list;
                if (!readBracketed(s, i, list)) {
                    err = {file, line.number, "a list is not closed with ]"};
                    return false;
                }
                value += list;
            } else {
                value = std::move(word);
            }
        }
        if (hasKey) {
            if (key.empty()) {
                err = {file, line.number, "a value without a name before '='"};
                return false;
            }
            // attr() returns the first match, so a second value under the same name would be
            // silently ignored if it were let through.
            for (const auto& [given, unused] : node.attrs) {
                if (given != key) continue;
                err = {file, line.number, "'" + key + "' is given twice"};
                return false;
            }
            node.attrs.emplace_back(std::move(key), std::move(value));
        } else if (first) {
            node.keyword = std::move(value);
        } else {
            node.args.push_back(std::move(value));
        }
        first = false;
    }
    node.file = file;
    node.line = line.number;
    return true;
}

// Strips a comment: a # outside quotes at the start of a word (so colour
// values like color=#ff8000 stay).
std::string stripComment(std::string_view s) {
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // An escaped character is skipped so that \" does not flip the quote state and expose a
        // later # as a comment.
        if (quoted && s[i] == '\\') {
            ++i;
            continue;
        }
        if (s[i] == '"') quoted = !quoted;
        if (!quoted && s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t'))
            return std::string(s.substr(0, i));
    }
    return std::string(s);
}

// Above zero means a list is still open, and parseDocument then joins the next line to this one.
// Quotes and escapes must be treated as in readBracketed, or the two would disagree on where a
// list ends.
int openBrackets(std::string_view s) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (quoted && s[i] == '\\') {
            ++i;
            continue;
        }
        if (s[i] == '"') quoted = !quoted;
        else if (!quoted && s[i] == '[') ++depth;
        else if (!quoted && s[i] == ']') --depth;
    }
    return depth;
}

}  // namespace

// Adds to `out` without clearing it, and on failure the items read before the fault may remain
// there.
bool parseDocument(std::string_view text, const std::string& file, std::vector<DataNode>& out, DataError& err) {
    std::vector<Line> lines;
    int number = 0;
    std::size_t pos = 0;
    // pos reaches text.size() after a final line break, which gives one more empty line that is
    // skipped below; size() + 1 ends the loop.
    while (pos <= text.size()) {
        const std::size_t end = text.find('\n', pos);
        std::string_view raw = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++number;
        // Files with Windows line ends leave a \r here, which would otherwise stick to the last
        // word.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        std::string body = stripComment(raw);
        while (!body.empty() && (body.back() == ' ' || body.back() == '\t')) body.pop_back();
        std::size_t indent = 0;
        while (indent < body.size() && body[indent] == ' ') ++indent;
        // Blank and comment-only lines are dropped before the list check, so they may also stand
        // inside a list that runs over several lines.
        if (indent == body.size()) continue;
        if (body[indent] == '\t') {
            err = {file, number, "indent with spaces, not tabs"};
            return false;
        }
        // The whole joined text is counted again each time: `items=[a,` has depth 1, so a
        // following `b]` makes it `items=[a, b]` with depth 0.
        if (!lines.empty() && openBrackets(lines.back().text) > 0) {
            // A list that runs over several lines.
            lines.back().text += " " + body.substr(indent);
            continue;
        }
        lines.push_back({number, static_cast<int>(indent), body.substr(indent)});
    }
    if (!lines.empty() && openBrackets(lines.back().text) > 0) {
        err = {file, lines.back().number, "a list is not closed with ]"};
        return false;
    }

    // Build the tree by indentation.
    std::vector<std::pair<int, std::vector<DataNode>*>> stack{{-1, &out}};
    std::vector<int> stackIndent;
    for (const Line& line : lines) {
        while (stack.size() > 1 && line.indent <= stack.back().first) stack.pop_back();
        // The entries left on the stack are this line's ancestors. Popping the deeper and equal
        // ones first also matters for memory: push_back below may move the siblings, and no entry
        // may still point into one of them. With indents 0, 4, 2 the third line becomes a sibling
        // of the second.
        DataNode node;
        if (!tokenize(line, file, node, err)) return false;
        // The keyword is also empty when the line begins with key=value, since tokenize files that
        // under attrs.
        if (node.keyword.empty()) {
            err = {file, line.number, "a line must start with a word"};
            return false;
        }
        // The root entry counts too, so the size equals the level of the new item: 1 at the top,
        // and kMaxNesting is the deepest level accepted.
        if (stack.size() > kMaxNesting) {
            err = {file, line.number, "items are nested more than " + std::to_string(kMaxNesting) + " deep"};
            return false;
        }
        auto* siblings = stack.back().second;
        siblings->push_back(std::move(node));
        stack.emplace_back(line.indent, &siblings->back().children);
    }
    return true;
}

bool loadDocument(const std::string& path, std::vector<DataNode>& out, DataError& err) {
    std::string text;
    TextFileError problem;
    if (!readTextFile(path, "the file", text, problem)) {
        err = {path, static_cast<int>(problem.line), problem.message};
        return false;
    }
    // Each line of a data file ends with a line break, the last one too: a
    // file that stops in the middle of a line was cut short, and what was
    // left of its last value ("size=64,6" of "size=64,64") may still read.
    if (!text.empty() && text.back() != '\n') {
        const int last = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        err = {path, last,
               "the file stops in the middle of this line: it was cut short (a data file ends with a line break)"};
        return false;
    }
    if (!parseDocument(text, path, out, err)) return false;
    // This check relies on the caller passing an empty `out`, as parseDocument only adds to it.
    if (out.empty()) {
        err = {path, 0, "the file describes nothing (it is empty or holds only comments)"};
        return false;
    }
    return true;
}

bool parseIntValue(std::string_view t, int& out) {
    // from_chars does not accept a leading plus sign.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return false;
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Text left over after the digits (`12px`) fails as well as a number too large for int; `out`
    // is then untouched.
    if (ec != std::errc{} || p != t.data() + t.size()) return false;
    out = v;
    return true;
}

bool parseFloatValue(std::string_view t, float& out) { return readNumber(t, out); }

bool parseBoolValue(std::string_view t, bool& out) {
    if (t == "1" || t == "true" || t == "yes" || t == "on") return out = true, true;
    if (t == "0" || t == "false" || t == "no" || t == "off") return out = false, true;
    return false;
}

namespace {
bool splitFloats(std::string_view t, float* out, int n) {
    for (int i = 0; i < n; ++i) {
        const std::size_t comma = t.find(',');
        // Each number but the last must be followed by a comma, and the last must not be. For n =
        // 3, `1,2` fails at the second number and `1,2,3,4` at the third.
        if ((i < n - 1) != (comma != std::string_view::npos)) return false;
        if (!parseFloatValue(t.substr(0, comma), out[i])) return false;
        if (comma != std::string_view::npos) t.remove_prefix(comma + 1);
    }
    return true;
}
}  // namespace

bool parseVec3Value(std::string_view t, Vec3& out) {
    // splitFloats may fill some numbers before it fails, so they go to a local array and `out`
    // changes only on success.
    float v[3];
    if (!splitFloats(t, v, 3)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool parseVec2Value(std::string_view t, Vec2& out) {
    float v[2];
    if (!splitFloats(t, v, 2)) return false;
    out = {v[0], v[1]};
    return true;
}

bool parseColorValue(std::string_view t, Color& out) {
    if (t.size() != 7 && t.size() != 9) return false;
    if (t[0] != '#') return false;
    // Alpha starts at 255, so the six-digit form is opaque: `#ff8000` gives 255, 128, 0, 255, or
    // about 1, 0.5, 0, 1.
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < (t.size() - 1) / 2; ++i) {
        auto [p, ec] = std::from_chars(t.data() + 1 + 2 * i, t.data() + 3 + 2 * i, v[i], 16);
        // A pair such as `1g` parses as 1 but stops early; the end check rejects it.
        if (ec != std::errc{} || p != t.data() + 3 + 2 * i) return false;
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

bool parseListValue(std::string_view t, std::vector<std::string>& out) {
    out.clear();
    // A value without brackets counts as a list of one, and an empty value as an empty list.
    if (t.empty() || t.front() != '[') {
        if (!t.empty()) out.emplace_back(t);
        return true;
    }
    if (t.back() != ']') return false;
    t = t.substr(1, t.size() - 2);
    std::string cur;
    bool quoted = false, any = false, wasQuoted = false;
    auto flush = [&] {
        std::size_t b = 0, e = cur.size();
        if (!wasQuoted) {
            while (b < e && cur[b] == ' ') ++b;
            while (e > b && cur[e - 1] == ' ') --e;
        }
        // `any` is set by the first comma, after which empty items count: `[]` gives no items,
        // `[a,]` gives `a` and an empty one. A quoted empty text is kept in either case.
        if (any || e > b || wasQuoted) out.push_back(cur.substr(b, e - b));
        cur.clear();
        wasQuoted = false;
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (quoted) {
            if (c == '\\' && i + 1 < t.size()) cur += t[++i] == 'n' ? '\n' : t[i];
            else if (c == '"') quoted = false;
            else cur += c;
        } else if (c == '"') {
            quoted = true;
            wasQuoted = true;
            // Drops the spaces collected between the comma and the opening quote; flush does not
            // trim quoted items, so spaces inside the quotes survive.
            cur.clear();
        } else if (c == ',') {
            any = true;
            flush();
        } else if (!(wasQuoted && c == ' ')) {
            cur += c;
        }
    }
    if (quoted) return false;
    flush();
    return true;
}

}  // namespace eng
