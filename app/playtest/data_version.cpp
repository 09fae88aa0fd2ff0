/*
 * Hashes the relative paths and the contents of a folder's regular files into one 64-bit value,
 * given as 16 hex digits. The paths are gathered and sorted first, then each path and its file's
 * bytes go through the same running Fnv.
 */
#include "app/playtest/data_version.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace app::playtest {
namespace {

// FNV-1a, 64 bits: enough to tell data sets apart, not a defence.
struct Fnv {
    std::uint64_t h = 1469598103934665603ULL;
    void add(const char* p, std::size_t n) {
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
        // would change the hash between platforms.
        for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<unsigned char>(p[i])) * 1099511628211ULL;
    }
    void add(const std::string& s) { add(s.data(), s.size() + 1); }  // with its end, so "ab"+"c" != "a"+"bc"
};

}  // namespace

std::string dataVersion(const std::string& dataDir, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), dataDir, ec).generic_string());
    if (ec || files.empty()) {
        error = "cannot read the data folder " + dataDir + (ec ? ": " + ec.message() : ": it is empty");
        return {};
    }
    // A directory is listed in no set order, and the hash depends on order.
    std::sort(files.begin(), files.end());
    Fnv fnv;
    for (const std::string& f : files) {
        // Binary mode, so line ends are hashed as they are stored.
        std::ifstream in(fs::path(dataDir) / f, std::ios::binary);
        const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            error = "cannot read " + dataDir + "/" + f;
            return {};
        }
        fnv.add(f);
        fnv.add(body);
    }
    // Sixteen digits and the closing zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv.h));
    return hex;
}

}  // namespace app::playtest
