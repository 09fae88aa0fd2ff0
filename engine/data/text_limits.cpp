#include "engine/data/text_limits.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

namespace eng {

std::string TextFileError::str(const std::string& path) const {
    return path + (line ? ":" + std::to_string(line) : std::string()) + ": " + message;
}

bool readTextFile(const std::string& path, std::string_view what, std::string& out, TextFileError& error,
                  std::size_t maxBytes, std::size_t maxLine) {
    const std::string name(what);
    const auto fail = [&](std::string message) {
        error = {0, std::move(message)};
        return false;
    };
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return fail("cannot open " + name);
    if (S_ISDIR(st.st_mode)) return fail(name + " is a folder, not a file");
    if (!S_ISREG(st.st_mode)) return fail(name + " is not a regular file");
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return fail(name + " is too big (" + std::to_string(st.st_size) + " bytes, at most " +
                    std::to_string(maxBytes) + ")");
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open " + name);
    // Room for the size the file had, and one byte more that tells a file
    // that grew meanwhile; it is then read on, up to one byte past the limit.
    std::size_t got = 0;
    out.resize(static_cast<std::size_t>(st.st_size) + 1);
    for (;;) {
        in.read(out.data() + got, static_cast<std::streamsize>(out.size() - got));
        got += static_cast<std::size_t>(in.gcount());
        if (got < out.size() || out.size() > maxBytes) break;
        out.resize(std::min(out.size() * 2, maxBytes + 1));
    }
    out.resize(got);
    if (in.bad()) return fail("cannot read " + name);
    if (out.size() > maxBytes) return fail(name + " grew too big while being read");
    std::size_t line = 1;
    for (std::size_t start = 0; start <= out.size(); ++line) {
        std::size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        if (end - start > maxLine) {
            error = {line, "the line is too long (more than " + std::to_string(maxLine) + " characters)"};
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool readNumber(std::string_view text, double& out) {
    if (text.empty()) return false;
    std::string_view digits = text.front() == '-' || text.front() == '+' ? text.substr(1) : text;
    // from_chars also takes "inf", "nan" and hex: a data file only means decimals.
    if (digits.empty() || !((digits.front() >= '0' && digits.front() <= '9') || digits.front() == '.')) return false;
    double v = 0;
#ifdef __EMSCRIPTEN__
    // The browser build's C++ library has no from_chars for doubles: strtod
    // reads the same decimals (hex kept out) from a copy that ends.
    if (digits.find_first_of("xX") != std::string_view::npos) return false;
    const std::string copy(digits);
    char* end = nullptr;
    errno = 0;
    v = std::strtod(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
#else
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (ec != std::errc{} || end != digits.data() + digits.size()) return false;
#endif
    if (!std::isfinite(v) || std::fabs(v) > kMaxNumberMagnitude) return false;
    out = text.front() == '-' ? -v : v;
    return true;
}

bool readNumber(std::string_view text, float& out) {
    double v = 0;
    if (!readNumber(text, v)) return false;
    out = static_cast<float>(v);
    return true;
}

}  // namespace eng
