#pragma once
// The limits every reader of a text file keeps (data files, scripts,
// recordings), and the one number reader they share, so they all refuse the
// same things: a file that is not a regular file (a folder, a device), one
// too big or with a line too long, and numbers that are not plain finite
// decimals of a sane size (nan, inf, hex, 3e38).
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

inline constexpr std::size_t kMaxTextFileBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kMaxLineBytes = 16 * 1024;
// Positions, sizes, times and the like stay well inside this; a float
// beyond it has lost the precision a course or a clip needs anyway.
inline constexpr double kMaxNumberMagnitude = 1e7;

struct TextFileError {
    std::size_t line = 0;  // the line too long; 0 for the file as a whole
    std::string message;   // "cannot open the script", "the script is a folder, not a file", ...
    // "PATH: message" or "PATH:LINE: message".
    std::string str(const std::string& path) const;
};

// Reads a whole text file, `what` naming it in messages ("the script").
// False with `error` when it is not a regular file, can't be read, or breaks
// a limit.
bool readTextFile(const std::string& path, std::string_view what, std::string& out, TextFileError& error,
                  std::size_t maxBytes = kMaxTextFileBytes, std::size_t maxLine = kMaxLineBytes);

// A plain decimal number: optional sign, digits with an optional fraction
// and exponent, finite and within kMaxNumberMagnitude. Nothing else: no
// blanks, "nan", "inf", hex or trailing text.
bool readNumber(std::string_view text, double& out);
bool readNumber(std::string_view text, float& out);

}  // namespace eng
