/*
 * Stores finished bitmaps as raw files, a fixed header followed by the pixel bytes, and gives one
 * back when the header and the checksum both agree. keyOf turns a description into the number that
 * names the file, read checks a file against what the caller expects, write puts a new file in
 * place by a rename, and prune deletes those the current keys do not name. All three find files
 * through fileOf, so a change to the naming touches them together. With an empty folder they do
 * nothing.
 */
#include "frontend/sprite_cache.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "frontend/content_hash.h"
#include "frontend/sprite_rasterizer.h"

namespace fe {
namespace fs = std::filesystem;
namespace {

constexpr std::uint64_t kMagic = 0x31545250532d524cull;  // "LR-SPRT1" read as bytes
constexpr const char* kExtension = ".rgba";

// Before the pixels: what they are and their checksum.
struct Header {
    // Written and read as raw memory, so the order and size of the fields are the file format: 8 +
    // 8 + 4 + 4 + 8 bytes.
    std::uint64_t magic = kMagic;
    std::uint64_t key = 0;
    std::uint32_t width = 0, height = 0;
    std::uint64_t checksum = 0;
};

std::uint64_t checksumOf(const Bitmap& b) { return ContentHash().bytes(b.pixels.data(), b.pixels.size()).value(); }

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

}  // namespace

std::uint64_t SpriteCache::keyOf(const eng::DataNode& item, float scale, const std::string& fonts) {
    ContentHash h;
    // The scale counts in whole thousandths: 1.5 enters as 1500, while 1.2501 and 1.2504 both
    // enter as 1250.
    h.number(SpriteRasterizer::kVersion).number(static_cast<std::uint64_t>(scale * 1000)).text(fonts);
    h.text(item.keyword);
    for (const std::string& a : item.args) h.text(a);
    for (const auto& [k, v] : item.attrs) h.text(k).text(v);
    return h.value();
}

std::string SpriteCache::fileOf(std::uint64_t key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(key));
    return folder_ + "/" + name + kExtension;
}

bool SpriteCache::read(std::uint64_t key, int width, int height, Bitmap& out) const {
    if (folder_.empty()) return false;
    File f(std::fopen(fileOf(key).c_str(), "rb"), &std::fclose);
    Header h;
    if (!f || std::fread(&h, sizeof h, 1, f.get()) != 1) return false;
    if (h.magic != kMagic || h.key != key || h.width != static_cast<std::uint32_t>(width) ||
        h.height != static_cast<std::uint32_t>(height))
        return false;
    out.resize(width, height);
    if (std::fread(out.pixels.data(), 1, out.pixels.size(), f.get()) != out.pixels.size() || std::fgetc(f.get()) != EOF ||
        checksumOf(out) != h.checksum) {
        // Pixels may be half read by now, so the bitmap is emptied; the earlier returns leave the
        // caller's bitmap untouched.
        out = Bitmap{};
        return false;
    }
    return true;
}

void SpriteCache::write(std::uint64_t key, const Bitmap& picture) {
    if (folder_.empty()) return;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const std::string file = fileOf(key);
    // The process id keeps two games running at once from writing into the same temporary file.
    const std::string part = file + ".part" + std::to_string(getpid());
    Header h;
    h.key = key;
    h.width = static_cast<std::uint32_t>(picture.width);
    h.height = static_cast<std::uint32_t>(picture.height);
    h.checksum = checksumOf(picture);
    bool ok = false;
    if (File f(std::fopen(part.c_str(), "wb"), &std::fclose); f)
        ok = std::fwrite(&h, sizeof h, 1, f.get()) == 1 &&
             std::fwrite(picture.pixels.data(), 1, picture.pixels.size(), f.get()) == picture.pixels.size() &&
             std::fflush(f.get()) == 0;
    // Renamed when whole: a game starting meanwhile sees the old file or the new one.
    if (ok) fs::rename(part, file, ec);
    if (ok && !ec) return;
    fs::remove(part, ec);
    if (!reported_)
        std::fprintf(stderr, "lanerider: cannot keep the pictures in %s; they are drawn at every start\n", folder_.c_str());
    reported_ = true;
}

void SpriteCache::prune(const std::set<std::uint64_t>& current) const {
    if (folder_.empty()) return;
    std::set<std::string> keep;
    for (std::uint64_t key : current) keep.insert(fs::path(fileOf(key)).filename().string());
    std::error_code ec;
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::minutes(10);
    for (auto it = fs::directory_iterator(folder_, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& p = it->path();
        const std::string name = p.filename().string();
        // Half-written files of a game that ended mid-write go too, once surely abandoned.
        const bool abandoned = name.find(std::string(kExtension) + ".part") != std::string::npos &&
                               fs::last_write_time(p, ec) < longAgo;
        // The extension of "x.rgba.part12" is ".part12", so the first test passes over temporary
        // files and the age test decides.
        if ((p.extension() == kExtension && !keep.count(name)) || abandoned) fs::remove(p, ec);
    }
}

}  // namespace fe
