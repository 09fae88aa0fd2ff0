#pragma once
// Kerning of the fonts' letter pairs through HarfBuzz: how much closer (or
// farther) a pair such as "AV" or "To" sits than its two letters' own
// advances put it, as the font's layout tables (GPOS, or the older kern
// table) say. Each font file is opened once; each pair is shaped once per
// pixel size and kept, in a table of fixed size that starts afresh when it
// is full (an animated caption's sizes would otherwise grow it for ever).
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/keyed_table.h"

typedef struct hb_font_t hb_font_t;
typedef struct hb_buffer_t hb_buffer_t;

namespace fe {

class FontKerning {
public:
    FontKerning() = default;
    ~FontKerning();
    FontKerning(const FontKerning&) = delete;
    FontKerning& operator=(const FontKerning&) = delete;

    // Registers a face (a file and its index in a collection) as number `face`.
    void addFace(int face, const std::string& file, long index);
    void clear();

    // The pen's extra movement in pixels between `left` and `right` drawn
    // in that face at that size: negative where the pair tucks in. 0 for a
    // face HarfBuzz cannot read and for pairs it joins into one glyph.
    float between(int face, int pixelSize, char32_t left, char32_t right);

private:
    struct Face {
        std::string file;
        long index = 0;
        hb_font_t* font = nullptr;  // opened on first use
        bool failed = false;
    };
    hb_font_t* fontOf(Face& f);
    int advance64(hb_font_t* font, const char32_t* text, int count, int& glyphs);

    std::vector<Face> faces_;
    hb_buffer_t* buffer_ = nullptr;
    static constexpr std::size_t kPairs = 16384;
    KeyedTable<float> pairs_{kPairs};
};

}  // namespace fe
