#pragma once
// The text format every data file of the game uses (scenes, templates,
// animation clips, sprite and sound descriptions). One item per line:
//
//   # a comment (a # that starts a word; color=#ff8000 is a value)
//   keyword arg arg key=value key="a text" key=[a, b, c]
//     child items are indented by two spaces more than their parent
//
// A value is a bare token (no spaces), a quoted text with \" \\ \n escapes, or
// a bracketed list that may run over several lines. Every item keeps its file
// and line so errors can name them.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace eng {

// How deep items may nest in a data file: far more than any scene needs.
inline constexpr std::size_t kMaxNesting = 64;

struct DataError {
    std::string file;
    int line = 0;
    std::string message;
    std::string str() const;  // "file:line: message"
};

struct DataNode {
    std::string keyword;
    std::vector<std::string> args;                            // positional tokens, unquoted
    std::vector<std::pair<std::string, std::string>> attrs;   // key=value, value as written (quotes removed)
    std::vector<DataNode> children;
    std::string file;
    int line = 0;

    const std::string* attr(std::string_view key) const;
    bool has(std::string_view key) const { return attr(key) != nullptr; }
    DataError error(std::string message) const { return {file, line, std::move(message)}; }
};

bool parseDocument(std::string_view text, const std::string& file, std::vector<DataNode>& out, DataError& err);
// Reads a data file within the text limits (text_limits.h). A file that
// describes nothing, or stops in the middle of a line (cut short), is refused.
bool loadDocument(const std::string& path, std::vector<DataNode>& out, DataError& err);

// Value readers: each returns false when the text is not of that kind.
bool parseIntValue(std::string_view text, int& out);
bool parseFloatValue(std::string_view text, float& out);
bool parseBoolValue(std::string_view text, bool& out);
bool parseVec3Value(std::string_view text, Vec3& out);   // "x,y,z"
bool parseVec2Value(std::string_view text, Vec2& out);   // "x,y"
bool parseColorValue(std::string_view text, Color& out); // "#rrggbb", "#rrggbbaa"
// "[a, b, "c d"]" into its elements (unquoted); a bare value is a list of one.
bool parseListValue(std::string_view text, std::vector<std::string>& out);

}  // namespace eng
