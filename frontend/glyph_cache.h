#pragma once
// Glyphs rasterised once and kept in atlas textures, so a caption that
// changes every frame (a score) costs lookups, not new textures. Keyed by
// (font chain, weight, pixel size, codepoint); when the atlas pages are full,
// the page used longest ago is cleared and its glyphs are drawn again when
// next needed.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "frontend/font_chain.h"
#include "frontend/gl.h"

namespace fe {

struct CachedGlyph {
    int page = -1;  // -1: nothing to draw (a space), or no font has it
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int width = 0, height = 0;
    int left = 0, top = 0;
    int advance = 0;
    int ascent = 0, descent = 0, lineSkip = 0;  // of the face that drew it
    int face = -1;                              // the face that drew it
};

class GlyphCache {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 4;

    explicit GlyphCache(FontChain& fonts) : fonts_(fonts) {}
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    void beginFrame() { ++frame_; }
    const CachedGlyph& get(char32_t cp, int pixelSize, bool bold, game::HanStyle han);
    GLuint texture(int page) const { return pages_[page].texture; }
    FontChain& fonts() { return fonts_; }
    std::size_t size() const { return glyphs_.size(); }

private:
    struct Page {
        GLuint texture = 0;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
        std::uint64_t lastUsed = 0;
    };
    static std::uint64_t key(char32_t cp, int pixelSize, bool bold, int chain) {
        return (std::uint64_t(chain) << 40) | (std::uint64_t(bold) << 39) | (std::uint64_t(pixelSize) << 24) | cp;
    }
    bool place(int w, int h, int& page, int& x, int& y);
    int newPage();
    void clearPage(int page);

    FontChain& fonts_;
    std::unordered_map<std::uint64_t, CachedGlyph> glyphs_;
    std::vector<Page> pages_;
    std::uint64_t frame_ = 1;
    GlyphBitmap scratch_;
    std::vector<char32_t> reported_;  // codepoints no font has, said once
};

}  // namespace fe
