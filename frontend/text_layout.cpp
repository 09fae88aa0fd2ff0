#include "frontend/text_layout.h"

#include <algorithm>
#include <cmath>

namespace fe {
namespace {

// Scripts written without spaces: a line may break before any of their characters.
bool breaksAnywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}

}  // namespace

int TextLayout::drawnSize(float size) {
    const int s = static_cast<int>(std::lround(size));
    if (s <= 4) return 4;
    if (s <= 48) return s;
    if (s <= 96) return (s + 1) / 2 * 2;
    return std::min(256, (s + 4) / 8 * 8);
}

TextAlign TextLayout::alignOf(const std::string& align) {
    if (align == "left") return TextAlign::Left;
    if (align == "right") return TextAlign::Right;
    return TextAlign::Center;
}

void TextLayout::breakLines(float maxWidth, float scale) {
    lines_.clear();
    std::size_t begin = 0;
    while (begin <= glyphs_.size()) {
        Line line{begin, begin, 0, 0, 0, 0};
        float pen = 0;
        std::size_t lastBreak = begin;  // a break opportunity: the line may end before this glyph
        float widthAtBreak = 0;
        std::size_t i = begin;
        for (; i < glyphs_.size(); ++i) {
            const Item& it = glyphs_[i];
            if (it.cp == '\n') break;
            const float advance = it.advance * scale;
            if (it.cp == ' ') {
                lastBreak = i;
                widthAtBreak = pen;
            } else if (breaksAnywhere(it.cp) && i > begin) {
                lastBreak = i;
                widthAtBreak = pen;
            }
            if (maxWidth > 0 && pen + advance > maxWidth && i > begin && lastBreak > begin) {
                i = lastBreak;
                pen = widthAtBreak;
                break;
            }
            pen += advance;
        }
        line.end = i;
        line.width = pen;
        // The next line starts after the break (a space or newline is dropped).
        std::size_t next = i;
        if (next < glyphs_.size() && (glyphs_[next].cp == '\n' || glyphs_[next].cp == ' ')) ++next;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const CachedGlyph& g = glyphs_[k].glyph;
            line.ascent = std::max(line.ascent, g.ascent);
            line.descent = std::max(line.descent, g.descent);
            line.lineSkip = std::max(line.lineSkip, g.lineSkip);
        }
        lines_.push_back(line);
        if (i >= glyphs_.size()) break;
        begin = next;
    }
}

TextBlock TextLayout::measure(GlyphCache& cache, const std::string& text, float size, bool bold, game::HanStyle han,
                              float wrapWidth) {
    const int px = drawnSize(size);
    scale_ = size / static_cast<float>(px);
    glyphs_.clear();
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = nextCodepoint(text, i);
        if (cp == '\r') continue;
        const CachedGlyph g = cp == '\n' ? CachedGlyph{} : cache.get(cp, px, bold, han);
        glyphs_.push_back({cp, g, static_cast<float>(g.advance)});
    }
    for (std::size_t i = 0; i + 1 < glyphs_.size(); ++i) {
        Item& a = glyphs_[i];
        const Item& b = glyphs_[i + 1];
        if (a.glyph.face >= 0 && a.glyph.face == b.glyph.face)
            a.advance += cache.fonts().kerning(a.glyph.face, px, a.cp, b.cp);
    }
    breakLines(wrapWidth, scale_);

    // Lines with no glyphs (blank lines) still take the height of the caption's first face.
    const CachedGlyph& probe = cache.get('M', px, bold, han);
    TextBlock block;
    float total = 0;
    for (Line& l : lines_) {
        if (l.lineSkip == 0) {
            l.ascent = probe.ascent;
            l.descent = probe.descent;
            l.lineSkip = probe.lineSkip;
        }
        total += l.lineSkip * scale_;
        block.width = std::max(block.width, l.width);
    }
    block.height = total;
    return block;
}

// The height the lines' letters take: the block without the first line's
// spacing above and below its letters.
float TextLayout::inkHeight(const TextBlock& block) const {
    const Line& first = lines_.front();
    return block.height - static_cast<float>(first.lineSkip - first.ascent - first.descent) * scale_;
}

TextBlock TextLayout::layout(GlyphCache& cache, const std::string& text, float size, bool bold, game::HanStyle han,
                             const eng::Rect& rect, TextAlign align, bool wrap, std::vector<PlacedGlyph>& out) {
    if (text.empty() || size <= 0) return {};
    TextBlock block = measure(cache, text, size, bold, han, wrap ? rect.w : 0);
    // A wrapped caption too big for its box is drawn smaller until it fits,
    // down to a floor where it would no longer read.
    if (wrap && rect.w > 0 && rect.h > 0) {
        const float floor = std::max(kMinFitSize, size * kMinFitShare);
        for (int tries = 0; tries < kFitTries && size > floor; ++tries) {
            const float over = std::max(block.width / rect.w, inkHeight(block) / rect.h);
            if (over <= 1.0f) break;
            // Shrinking by the area's share when lines wrap, else by the width's.
            const float step = lines_.size() > 1 ? std::sqrt(over) : over;
            size = std::max(floor, std::min(size * 0.97f, size / step));
            block = measure(cache, text, size, bold, han, rect.w);
        }
    }
    block.size = size;
    place(rect, align, block, out);
    return block;
}

void TextLayout::place(const eng::Rect& rect, TextAlign align, const TextBlock& block, std::vector<PlacedGlyph>& out) {
    const float scale = scale_;
    const float total = block.height;
    // The block is centred vertically; the first baseline sits one ascent below its top.
    const bool snap = scale == 1.0f;
    float top = rect.y + rect.h * 0.5f + total * 0.5f;
    for (const Line& l : lines_) {
        float baseline = top - (l.ascent + (l.lineSkip - l.ascent - l.descent) * 0.5f) * scale;
        float pen = align == TextAlign::Left    ? rect.x
                    : align == TextAlign::Right ? rect.x + rect.w - l.width
                                                : rect.x + (rect.w - l.width) * 0.5f;
        if (snap) {
            baseline = std::round(baseline);
            pen = std::round(pen);
        }
        for (std::size_t k = l.begin; k < l.end; ++k) {
            const CachedGlyph& g = glyphs_[k].glyph;
            if (g.page >= 0) {
                // Kerned pens fall between pixels: an unscaled glyph still lands on whole ones.
                const float x0 = snap ? std::round(pen + static_cast<float>(g.left)) : pen + g.left * scale;
                const float y1 = baseline + g.top * scale;
                out.push_back({x0, y1 - g.height * scale, x0 + g.width * scale, y1, g.u0, g.v1, g.u1, g.v0, g.page});
            }
            pen += glyphs_[k].advance * scale;
        }
        top -= l.lineSkip * scale;
    }
}

}  // namespace fe
