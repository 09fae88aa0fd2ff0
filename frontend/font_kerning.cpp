/*
 * Measures a pair's kerning by shaping it as a run of two and subtracting the advances of its
 * letters shaped alone. between() looks in pairs_ first; on a miss fontOf() opens the face's file
 * and advance64() shapes all three runs in one shared buffer. Faces are known by the number given
 * to addFace(), and clear() drops them together with the pairs kept under those numbers.
 */
#include "frontend/font_kerning.h"

#include <hb.h>

namespace fe {

namespace {

// Face, size and the two codepoints in one key (codepoints stay below 2^21).
std::uint64_t pairKey(int face, int pixelSize, char32_t left, char32_t right) {
    // Six bits hold the face, ten the size and 21 each letter, so keys stay distinct for faces
    // below 64 and sizes below 1024.
    return (std::uint64_t(face & 0x3f) << 58) | (std::uint64_t(pixelSize & 0x3ff) << 48) |
           (std::uint64_t(left & 0x1fffff) << 21) | std::uint64_t(right & 0x1fffff);
}

}  // namespace

FontKerning::~FontKerning() {
    clear();
    if (buffer_) hb_buffer_destroy(buffer_);
}

void FontKerning::clear() {
    for (Face& f : faces_)
        if (f.font) hb_font_destroy(f.font);
    faces_.clear();
    pairs_.clear();
}

void FontKerning::addFace(int face, const std::string& file, long index) {
    if (face < 0) return;
    if (static_cast<std::size_t>(face) >= faces_.size()) faces_.resize(static_cast<std::size_t>(face) + 1);
    Face& f = faces_[static_cast<std::size_t>(face)];
    if (f.font) hb_font_destroy(f.font);
    f = Face{file, index, nullptr, false};
}

hb_font_t* FontKerning::fontOf(Face& f) {
    // A failed file is remembered, so it is not opened again for each new pair.
    if (f.font || f.failed) return f.font;
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(f.file.c_str());
    if (!blob) {
        f.failed = true;
        return nullptr;
    }
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(f.index));
    // The face holds its own reference to the blob, as the font later does to the face, so letting
    // go here frees nothing still in use.
    hb_blob_destroy(blob);
    if (hb_face_get_glyph_count(face) == 0) {
        hb_face_destroy(face);
        f.failed = true;
        return nullptr;
    }
    f.font = hb_font_create(face);
    hb_face_destroy(face);
    return f.font;
}

// The advance in 1/64 pixels of a short run shaped left to right.
int FontKerning::advance64(hb_font_t* font, const char32_t* text, int count, int& glyphs) {
    if (!buffer_) buffer_ = hb_buffer_create();
    hb_buffer_clear_contents(buffer_);
    hb_buffer_add_utf32(buffer_, reinterpret_cast<const std::uint32_t*>(text), count, 0, count);
    hb_buffer_guess_segment_properties(buffer_);
    // Guessing may pick right to left from the script; the direction is set afterwards so that it
    // wins.
    hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
    hb_shape(font, buffer_, nullptr, 0);
    unsigned n = 0;
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &n);
    glyphs = static_cast<int>(n);
    int sum = 0;
    for (unsigned i = 0; i < n; ++i) sum += pos[i].x_advance;
    return sum;
}

float FontKerning::between(int face, int pixelSize, char32_t left, char32_t right) {
    if (face < 0 || static_cast<std::size_t>(face) >= faces_.size() || pixelSize <= 0) return 0;
    const std::uint64_t key = pairKey(face, pixelSize, left, right);
    if (const float* kept = pairs_.find(key)) return *kept;
    float kern = 0;
    if (hb_font_t* font = fontOf(faces_[static_cast<std::size_t>(face)])) {
        // 64 units to the pixel: a pair of 1200 whose letters measure 640 each gives -80, or -1.25
        // pixels.
        hb_font_set_scale(font, pixelSize * 64, pixelSize * 64);
        const char32_t pair[2] = {left, right};
        int gPair = 0, gLeft = 0, gRight = 0;
        const int both = advance64(font, pair, 2, gPair);
        const int one = advance64(font, &pair[0], 1, gLeft);
        const int two = advance64(font, &pair[1], 1, gRight);
        if (gPair == 2 && gLeft == 1 && gRight == 1) kern = static_cast<float>(both - one - two) / 64.0f;
    }
    if (pairs_.full()) pairs_.clear();
    pairs_.insert(key, kern);
    return kern;
}

}  // namespace fe
