/*
 * Rasterises glyphs on first use, packs them into pages kept in memory and uploads the changed
 * parts to textures. On a miss get() picks a face, has place() find room, copies the ink and marks
 * its rectangle stale in every texture copy of the page; texture() then sends that rectangle to
 * the current frame's copy. Ask for the texture after the get() calls whose glyphs it must show. A
 * page's lastUsed frame keeps it from being cleared while the frame still draws from it.
 */
#include "frontend/glyph_cache.h"

#include <algorithm>
#include <cstdio>

namespace fe {

// Needs the GL context still current; copies never asked for have no texture to delete.
GlyphCache::~GlyphCache() {
    for (Page& p : pages_)
        for (GLuint t : p.textures)
            if (t) glDeleteTextures(1, &t);
}

// Grows to one box around both areas, so two distant glyphs also upload the unchanged pixels
// between them.
void GlyphCache::Stale::add(int ax, int ay, int w, int h) {
    if (empty()) {
        x0 = ax, y0 = ay, x1 = ax + w, y1 = ay + h;
        return;
    }
    x0 = std::min(x0, ax), y0 = std::min(y0, ay);
    x1 = std::max(x1, ax + w), y1 = std::max(y1, ay + h);
}

int GlyphCache::newPage() {
    pages_.emplace_back();
    clearPage(static_cast<int>(pages_.size()) - 1);
    return static_cast<int>(pages_.size()) - 1;
}

void GlyphCache::clearPage(int page) {
    // Zeroed, so linear filtering at glyph edges never picks up old ink.
    Page& p = pages_[page];
    p.pixels.assign(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
    for (Stale& s : p.stale) s.add(0, 0, kPageSize, kPageSize);
    p.shelfX = p.shelfY = p.shelfHeight = 0;
    // Entries pointing into the page must go with its ink, or get() would return coordinates of
    // blank or reused space.
    glyphs_.eraseIf([page](std::uint64_t, const CachedGlyph& g) { return g.page == page; });
}

GLuint GlyphCache::texture(int page) {
    Page& p = pages_[page];
    // Each copy has its own stale rectangle, so ink added now reaches another copy when that
    // copy's turn comes.
    const auto copy = static_cast<std::size_t>(frame_ % kCopies);
    GLuint& t = p.textures[copy];
    if (!t) {
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        // New storage has undefined contents; clearPage() marked the whole page stale for each
        // copy, so the upload below fills it.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, kPageSize, kPageSize);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    Stale& s = p.stale[copy];
    if (!s.empty()) {
        glBindTexture(GL_TEXTURE_2D, t);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Rows of the rectangle lie a full page width apart in memory. The setting is put back to
        // 0 afterwards, since it would skew other uploads.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, kPageSize);
        glTexSubImage2D(GL_TEXTURE_2D, 0, s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0, GL_RED, GL_UNSIGNED_BYTE,
                        p.pixels.data() + static_cast<std::size_t>(s.y0) * kPageSize + s.x0);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        uploaded_ += static_cast<std::size_t>(s.x1 - s.x0) * static_cast<std::size_t>(s.y1 - s.y0);
        s = {};
    }
    return t;
}

// Fills pages in shelves, left to right and then downwards, with one blank pixel right of and
// below each glyph. A glyph too big for an empty page is refused first, which also guarantees that
// the retries below end.
bool GlyphCache::place(int w, int h, int& page, int& x, int& y) {
    constexpr int pad = 1;
    if (w + pad > kPageSize || h + pad > kPageSize) return false;
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i) {
        Page& p = pages_[i];
        if (p.shelfX + w + pad > kPageSize) {  // next shelf
            p.shelfY += p.shelfHeight;
            p.shelfX = 0;
            p.shelfHeight = 0;
        }
        // The page stays open: a shorter glyph may still fit on this shelf.
        if (p.shelfY + h + pad > kPageSize) continue;
        page = i;
        x = p.shelfX;
        y = p.shelfY;
        p.shelfX += w + pad;
        // The shelf may still grow, because nothing lies below the last one.
        p.shelfHeight = std::max(p.shelfHeight, h + pad);
        return true;
    }
    if (static_cast<int>(pages_.size()) < kMaxPages) {
        newPage();
        return place(w, h, page, x, y);
    }
    // All pages full: clear the one used longest ago, unless this frame drew from it.
    const int oldest = oldestPage();
    // Clearing a page this frame drew from would wipe ink under glyphs already handed out, so the
    // count may pass kMaxPages instead.
    if (pages_[oldest].lastUsed == frame_) newPage();
    else clearPage(oldest);
    return place(w, h, page, x, y);
}

int GlyphCache::oldestPage() const {
    int oldest = 0;
    for (int i = 1; i < static_cast<int>(pages_.size()); ++i)
        if (pages_[i].lastUsed < pages_[oldest].lastUsed) oldest = i;
    return oldest;
}

// The key holds the chain rather than the language, so languages sharing a chain share entries.
const CachedGlyph& GlyphCache::get(char32_t cp, int pixelSize, bool bold, game::HanStyle han) {
    const std::uint64_t k = key(cp, pixelSize, bold, FontChain::chainOf(han));
    if (CachedGlyph* kept = glyphs_.find(k)) {
        if (kept->page >= 0) pages_[kept->page].lastUsed = frame_;
        return *kept;
    }
    // A full table makes room by clearing the page used longest ago; when
    // this frame drew from every page, the glyph is left out of this frame.
    if (glyphs_.full() && !pages_.empty() && pages_[oldestPage()].lastUsed != frame_) clearPage(oldestPage());
    // One shared blank entry, overwritten the next time this happens.
    if (glyphs_.full()) return uncached_ = CachedGlyph{};
    CachedGlyph g;
    const int face = fonts_.faceFor(cp, han, bold);
    if (face < 0) {
        // Each missing codepoint is told once, whatever its sizes and styles.
        if (std::find(reported_.begin(), reported_.end(), cp) == reported_.end()) {
            reported_.push_back(cp);
            std::fprintf(stderr, "lanerider: no font draws U+%04X; it is left out\n", static_cast<unsigned>(cp));
        }
    } else {
        const FaceMetrics m = fonts_.metrics(face, pixelSize);
        g.face = face;
        g.ascent = m.ascent;
        g.descent = m.descent;
        g.lineSkip = m.lineSkip;
        if (fonts_.glyph(face, pixelSize, cp, scratch_)) {
            g.advance = scratch_.advance;
            g.left = scratch_.left;
            g.top = scratch_.top;
            int page = -1, x = 0, y = 0;
            // A glyph without ink, such as a space, or one too big for a page keeps its metrics
            // and advance but gets no page.
            if (scratch_.width > 0 && place(scratch_.width, scratch_.height, page, x, y)) {
                Page& p = pages_[page];
                for (int row = 0; row < scratch_.height; ++row)
                    std::copy_n(scratch_.coverage.data() + static_cast<std::size_t>(row) * scratch_.width, scratch_.width,
                                p.pixels.data() + static_cast<std::size_t>(y + row) * kPageSize + x);
                for (Stale& s : p.stale) s.add(x, y, scratch_.width, scratch_.height);
                g.page = page;
                g.width = scratch_.width;
                g.height = scratch_.height;
                constexpr float inv = 1.0f / kPageSize;
                // Texture coordinates are fractions of the page: on a page of 1024, x = 256 and
                // width 64 give 0.25 to 0.3125.
                g.u0 = x * inv;
                g.v0 = y * inv;
                g.u1 = (x + scratch_.width) * inv;
                g.v1 = (y + scratch_.height) * inv;
                pages_[page].lastUsed = frame_;
            }
        }
    }
    // Stored last, since place() may clear a page and erase entries. Glyphs no font draws are kept
    // too, which spares the next call the search.
    return *glyphs_.insert(k, g);
}

}  // namespace fe
