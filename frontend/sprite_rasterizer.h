#pragma once
// Draws the game's pictures from their descriptions in data/sprites/*.sprites
// (docs/frontend.md has the attributes): a background shape with fill,
// gradient and border, an optional symbol on top and an optional text drawn
// with the font chain, anti-aliased from distance fields.
#include <string>

#include "engine/data/document.h"
#include "frontend/bitmap.h"

namespace fe {

class FontChain;

class SpriteRasterizer {
public:
    // fonts may be null when no sprite draws text.
    explicit SpriteRasterizer(FontChain* fonts) : fonts_(fonts) {}

    // Draws `item` (a `sprite PATH size=W,H ...` node) at `scale` times its
    // size; false with a file:line error for a mistake in the description.
    bool draw(const eng::DataNode& item, float scale, Bitmap& out, eng::DataError& err);

private:
    bool drawText(const eng::DataNode& item, const std::string& text, float scale, Bitmap& out, eng::DataError& err);

    FontChain* fonts_;
};

}  // namespace fe
