#pragma once
// One picture's description from data/sprites/*.sprites, read and checked
// once when the catalogue loads (docs/frontend.md has the attributes): its
// words resolved to kinds, its colours and numbers parsed, so drawing it
// compares no strings and a mistake shows at start whether or not the
// picture is ever drawn.
#include <optional>
#include <string>

#include "engine/data/document.h"
#include "game/core/language.h"

namespace fe {

class FontChain;

enum class SpriteShape { Rect, Rounded, Circle, Star, Coin, Arrow, Check, Ticket, Slice, Shield, None };
enum class SpriteGradient { Vertical, Horizontal, Radial };
enum class SpriteDir { Right, Left, Up, Down };
enum class SpriteMark { None, Check, Cross, Pause, Play, Plus, Minus, Dot, Clock, Scooter };

// Lengths are in the description's pixels, before the drawing scale.
struct SpriteSpec {
    eng::Vec2 size;
    SpriteShape shape = SpriteShape::Rect;
    eng::Color fill{1, 1, 1, 1}, fill2{1, 1, 1, 1};
    bool graded = false;  // fill runs to fill2
    SpriteGradient gradient = SpriteGradient::Vertical;
    eng::Color border{0, 0, 0, 0};
    float borderWidth = 0;
    float inset = 0;
    std::optional<float> radius;  // none: a share of the shorter side
    int points = 5;
    float inner = 0.45f;
    SpriteDir dir = SpriteDir::Right;
    SpriteMark mark = SpriteMark::None;
    eng::Color markColor{0.1f, 0.1f, 0.1f, 1};
    float markScale = 1;
    float markWidth = 0.13f;  // a share of the shorter side
    eng::Color shadow{0, 0, 0, 0};
    eng::Color dots{0.75f, 0.2f, 0.15f, 1};

    std::string text;
    eng::Color textColor{1, 1, 1, 1};
    float textSize = 0.6f;  // a share of the height
    float textDy = 0;
    game::HanStyle han = game::HanStyle::Chinese;  // how Han characters of the text are drawn
    bool bold = false;
    eng::Color textBorder{0, 0, 0, 0};
    float textBorderWidth = 0;

    // The picture's pixels at a drawing scale.
    int width(float scale) const;
    int height(float scale) const;
    // The room its shadow takes around it on each side, in pixels at that
    // scale (0 without a shadow): the bitmap is that much larger all round,
    // and the picture is drawn that much past its rectangle, so the shadow
    // fades out instead of being cut at the rectangle's edge.
    int pad(float scale) const;
};

// Reads `item` (a `sprite PATH size=W,H ...` node); false with a file:line
// error for a mistake. With text, every character must have a face in
// `fonts` (which may be null when no sprite draws text).
bool readSpriteSpec(const eng::DataNode& item, const FontChain* fonts, SpriteSpec& out, eng::DataError& err);

}  // namespace fe
