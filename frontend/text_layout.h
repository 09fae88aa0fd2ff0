#pragma once
// Places the glyphs of a caption inside a rectangle: lines split at "\n"
// and, when a line is wider than the rectangle, at spaces or between CJK
// characters; each line aligned left, centre or right, the block centred
// vertically. A wrapped caption that is still too wide or too tall for its
// rectangle (a long word, too many lines) is drawn smaller until it fits,
// down to half its size. Sizes are drawn at a few fixed pixel sizes and
// scaled, so an animated caption does not fill the glyph atlas with every
// size between. Letter pairs of one face are kerned as the font says.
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
    float size = 0;    // the size drawn: the one asked for, or less to fit
};

class TextLayout {
public:
    // The pixel size glyphs are drawn at for a wanted size.
    static int drawnSize(float size);
    static TextAlign alignOf(const std::string& align);

    // Appends the caption's glyphs to `out`; with `wrap` it breaks lines at
    // the rectangle's width and shrinks what still does not fit.
    TextBlock layout(GlyphCache& cache, const std::string& text, float size, bool bold, game::HanStyle han,
                     const eng::Rect& rect, TextAlign align, bool wrap, std::vector<PlacedGlyph>& out);

    static constexpr float kMinFitShare = 0.5f;  // a caption shrinks to half its size at most
    static constexpr float kMinFitSize = 8.0f;   // and never below 8 px
    static constexpr int kFitTries = 6;

private:
    struct Line {
        std::size_t begin, end;  // into glyphs_
        float width;
        int ascent, descent, lineSkip;
    };
    struct Item {
        char32_t cp;
        CachedGlyph glyph;
        float advance;  // the glyph's advance and its kerning with the next one, in glyph pixels
    };
    void breakLines(float maxWidth, float scale);
    TextBlock measure(GlyphCache& cache, const std::string& text, float size, bool bold, game::HanStyle han,
                      float wrapWidth);
    float inkHeight(const TextBlock& block) const;
    void place(const eng::Rect& rect, TextAlign align, const TextBlock& block, std::vector<PlacedGlyph>& out);

    std::vector<Item> glyphs_;  // scratch, kept between calls
    std::vector<Line> lines_;
    float scale_ = 1;  // drawn size to glyph size, of the last measure
};

}  // namespace fe
