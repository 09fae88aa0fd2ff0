#pragma once
// Glyphs rasterised once and kept in atlas textures, so a caption that
// changes every frame (a score) costs lookups, not new textures. Keyed by
// (font chain, weight, pixel size, codepoint) in a table of fixed size made
// with the cache, so a new glyph costs no allocation; when the atlas pages
// or the table are full, the page used longest ago is cleared and its
// glyphs are drawn again when next needed.
//
// A new glyph goes into the page's picture in memory; the page's textures
// take it when the frame's text is drawn (texture()), all at once. Each page
// has one texture per frame the driver may still be drawing plus one, used in
// turn, so the texture a frame writes is never one the driver still reads: a
// software driver would otherwise finish every queued frame before it let
// the upload through.
#include <cstdint>
#include <vector>

#include "frontend/font_chain.h"
#include "frontend/gl.h"
#include "frontend/keyed_table.h"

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
    static constexpr std::size_t kSlots = 16384;  // of the glyph table: 12,288 glyphs

    explicit GlyphCache(FontChain& fonts) : fonts_(fonts) {}
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // Frames the driver may have queued beyond the one being drawn (the window's fences).
    static constexpr int kFramesQueued = 2;

    void beginFrame() { ++frame_; }
    const CachedGlyph& get(char32_t cp, int pixelSize, bool bold, game::HanStyle han);
    // The texture of a page for this frame, brought up to date with the glyphs
    // added since it was last used: call it once the frame's text is laid out.
    GLuint texture(int page);
    // Bytes of glyph pictures handed to the driver since the cache was made.
    std::size_t uploadedBytes() const { return uploaded_; }
    FontChain& fonts() { return fonts_; }
    std::size_t size() const { return glyphs_.size(); }

private:
    static constexpr int kCopies = kFramesQueued + 1;
    struct Stale {  // the part of a texture behind the page's picture
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x0 >= x1 || y0 >= y1; }
        void add(int ax, int ay, int w, int h);
    };
    struct Page {
        std::vector<std::uint8_t> pixels;  // kPageSize x kPageSize coverage
        GLuint textures[kCopies] = {};
        Stale stale[kCopies];
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
        std::uint64_t lastUsed = 0;
    };
    static std::uint64_t key(char32_t cp, int pixelSize, bool bold, int chain) {
        return (std::uint64_t(chain) << 40) | (std::uint64_t(bold) << 39) | (std::uint64_t(pixelSize) << 24) | cp;
    }
    bool place(int w, int h, int& page, int& x, int& y);
    int oldestPage() const;
    int newPage();
    void clearPage(int page);

    FontChain& fonts_;
    KeyedTable<CachedGlyph> glyphs_{kSlots};
    CachedGlyph uncached_;  // what get() gives when every page was drawn from this frame and the table is full
    std::vector<Page> pages_;
    std::uint64_t frame_ = 1;
    std::size_t uploaded_ = 0;
    GlyphBitmap scratch_;
    std::vector<char32_t> reported_;  // codepoints no font has, said once
};

}  // namespace fe
