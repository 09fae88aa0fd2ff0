#pragma once
// Places the glyphs of a caption inside a rectangle: lines split at "\n"
// and, when a line is wider than the rectangle, at spaces or between CJK
// characters; each line aligned left, centre or right, the block centred
// vertically. Sizes are drawn at a few fixed pixel sizes and scaled, so an
// animated caption does not fill the glyph atlas with every size between.
#include <string>
#include <vector>

#include "engine/ui/ui_elements.h"
#include "frontend/glyph_cache.h"

namespace fe {

enum class TextAlign { Left, Center, Right };

struct PlacedGlyph {
    float x0, y0, x1, y1;  // screen pixels, y up
    float u0, v0, u1, v1;
    int page;
};

struct TextBlock {
    float width = 0;   // widest line
    float height = 0;  // all lines
};

class TextLayout {
public:
    // The pixel size glyphs are drawn at for a wanted size.
    static int drawnSize(float size);
    static TextAlign alignOf(const std::string& align);

    // Appends the caption's glyphs to `out`; wrapWidth <= 0 wraps nothing.
    TextBlock layout(GlyphCache& cache, const std::string& text, float size, bool bold, game::HanStyle han,
                     const eng::Rect& rect, TextAlign align, bool wrap, std::vector<PlacedGlyph>& out);

private:
    struct Line {
        std::size_t begin, end;  // into glyphs_
        float width;
        int ascent, descent, lineSkip;
    };
    struct Item {
        char32_t cp;
        CachedGlyph glyph;
    };
    void breakLines(float maxWidth, float scale);

    std::vector<Item> glyphs_;  // scratch, kept between calls
    std::vector<Line> lines_;
};

}  // namespace fe
