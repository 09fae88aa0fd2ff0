#pragma once
// Pictures drawn at an earlier start, kept on disk so the next start only
// reads them: one file per picture in the cache folder, named by a key of
// everything the pixels come from (the description, the scale, the fonts of
// its text, the drawing's version). A file that is short, long, of another
// key or size, or whose pixels do not match their checksum is not used: the
// picture is drawn again and the file replaced.
#include <cstdint>
#include <set>
#include <string>

#include "engine/data/document.h"
#include "frontend/bitmap.h"

namespace fe {

class SpriteCache {
public:
    // An empty folder keeps nothing.
    explicit SpriteCache(std::string folder) : folder_(std::move(folder)) {}

    // The key of a picture drawn from `item` at `scale`; `fonts` names the
    // font files its text is drawn with (empty for a picture without text).
    static std::uint64_t keyOf(const eng::DataNode& item, float scale, const std::string& fonts);

    // The kept picture of a key, when its file is whole and of that size.
    bool read(std::uint64_t key, int width, int height, Bitmap& out) const;
    // Keeps a picture; a folder that cannot be written is reported once,
    // and the game goes on drawing its pictures at every start.
    void write(std::uint64_t key, const Bitmap& picture);
    // Removes the kept pictures of keys not in `current` (descriptions that
    // changed or went away), so the folder does not grow.
    void prune(const std::set<std::uint64_t>& current) const;

    std::string fileOf(std::uint64_t key) const;
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    bool reported_ = false;
};

}  // namespace fe
