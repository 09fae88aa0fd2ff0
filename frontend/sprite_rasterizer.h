#pragma once
// Draws the game's pictures from their descriptions in data/sprites/*.sprites
// (docs/frontend.md has the attributes): a background shape with fill,
// gradient and border, an optional symbol on top and an optional text drawn
// with the font chain, anti-aliased from distance fields.
#include <string>

#include "engine/data/document.h"
#include "frontend/bitmap.h"
#include "frontend/sprite_spec.h"

namespace fe {

class FontChain;

class SpriteRasterizer {
public:
    // Pictures kept from an earlier start are drawn again when this changes:
    // raise it with any change that draws other pixels.
    static constexpr int kVersion = 2;

    // fonts may be null when no sprite draws text.
    explicit SpriteRasterizer(FontChain* fonts) : fonts_(fonts) {}

    // Draws `item` (a `sprite PATH size=W,H ...` node) at `scale` times its
    // size; false with a file:line error for a mistake in the description.
    bool draw(const eng::DataNode& item, float scale, Bitmap& out, eng::DataError& err);
    // Draws a description read before; false with a message when a glyph
    // of its text cannot be drawn.
    bool paint(const SpriteSpec& spec, float scale, Bitmap& out, std::string& error);

private:
    bool drawText(const SpriteSpec& spec, float scale, Bitmap& out, std::string& error);

    FontChain* fonts_;
};

}  // namespace fe
