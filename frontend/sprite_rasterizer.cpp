/*
 * Paints a sprite by asking, for each pixel centre, how far it lies from the edge of the shape and
 * of the mark, and turning that distance into coverage for a blend. draw reads the node into a
 * SpriteSpec and hands it to paint, which prepares the geometry once, runs the pixel loop from the
 * shadow up to the mark, and calls drawText last so that text lies on top. Distances are in pixels
 * and negative inside, so shapes are joined with min and cut with the max of a negated distance.
 * The y axis points down, except in the glyph metrics of drawText.
 */
#include "frontend/sprite_rasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/font_chain.h"

namespace fe {
namespace {

using eng::Color;
using eng::kPi;
using eng::DataError;
using eng::DataNode;

struct P {
    float x, y;
};
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(P a, float s) { return {a.x * s, a.y * s}; }
float dotp(P a, P b) { return a.x * b.x + a.y * b.y; }
float len(P a) { return std::sqrt(dotp(a, a)); }

// Signed distances in pixels, negative inside.
float sdBox(P p, P c, P half, float radius) {
    // The box is shrunk by the radius here and grown again by the last subtraction, which rounds
    // its corners. abs folds the point into one quadrant; m measures the way out, the min term the
    // depth inside. With half sides of 10, no radius and a point 4 right of the centre, q is (-6,
    // -10), m is zero and the result is -6.
    const P q{std::abs(p.x - c.x) - half.x + radius, std::abs(p.y - c.y) - half.y + radius};
    const P m{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return len(m) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float sdCircle(P p, P c, float r) { return len(p - c) - r; }

// h is the place of the nearest point between a and b, held to 0..1 so that the ends come out
// round. The 1e-6 avoids a division by zero when both ends coincide; the result is then the
// distance to a.
float sdSegment(P p, P a, P b) {
    const P pa = p - a, ba = b - a;
    const float h = std::clamp(dotp(pa, ba) / std::max(dotp(ba, ba), 1e-6f), 0.0f, 1.0f);
    return len(pa - ba * h);
}

// Needs at least one point, as v[0] is read at once. d keeps the smallest squared distance to an
// edge, so one root at the end is enough. s flips at each edge crossed on one side of p along its
// row: an odd number of crossings leaves it at -1, inside, whichever way round the points run.
float sdPolygon(P p, const std::vector<P>& v) {
    float d = dotp(p - v[0], p - v[0]);
    float s = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const P e = v[j] - v[i];
        const P w = p - v[i];
        const P b = w - e * std::clamp(dotp(w, e) / std::max(dotp(e, e), 1e-6f), 0.0f, 1.0f);
        d = std::min(d, dotp(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// A stroke through points: distance to the polyline minus half its width.
float sdStroke(P p, const std::vector<P>& pts, float width) {
    // Fewer than two points leave this huge distance, which covers nothing.
    float d = 1e9f;
    for (std::size_t i = 1; i < pts.size(); ++i) d = std::min(d, sdSegment(p, pts[i - 1], pts[i]));
    return d - width * 0.5f;
}

// Spreads the edge over one pixel: a distance of 0 gives 0.5, 0.25 outside gives 0.25, and from
// half a pixel on either side it is fully 0 or 1.
float coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// v (0..1) to 0..255, rounded half up as std::lround rounds it: the pixel
// loops run this millions of times, and the subtraction is exact.
std::uint8_t toByte(float v) {
    // For 0.5 this is 127.5; the whole part is 127, the rest reaches a half, and the result is
    // 128.
    const float x = std::clamp(v, 0.0f, 1.0f) * 255;
    const int whole = static_cast<int>(x);
    return static_cast<std::uint8_t>(whole + (x - static_cast<float>(whole) >= 0.5f));
}

// Straight-alpha "over" of a colour with extra coverage onto a pixel.
void blend(std::uint8_t* px, Color c, float cover) {
    const float a = c.a * cover;
    if (a <= 0) return;
    if (a >= 1) {  // opaque: the colour itself, whatever was below
        px[0] = toByte(c.r);
        px[1] = toByte(c.g);
        px[2] = toByte(c.b);
        px[3] = 255;
        return;
    }
    // The pixel keeps its colour unmultiplied by alpha, hence the division by oa. Half-covered
    // white on an empty pixel has a = 0.5, da = 0 and oa = 0.5, so the channels stay at 255 and
    // the alpha alone becomes 128; without the division the edge would turn grey.
    const float da = px[3] / 255.0f;
    const float oa = a + da * (1 - a);
    const auto ch = [&](int i, float src) {
        const float dst = px[i] / 255.0f;
        const float v = oa > 0 ? (src * a + dst * da * (1 - a)) / oa : 0;
        px[i] = toByte(v);
    };
    ch(0, c.r);
    ch(1, c.g);
    ch(2, c.b);
    px[3] = toByte(oa);
}

// Star and arrow outlines in the shape's box.
std::vector<P> starPoints(P c, float r, float inner, int points) {
    // Outer and inner corners take turns, starting straight up because y points down. Five points
    // make ten corners, 36 degrees apart.
    std::vector<P> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = -kPi / 2 + i * kPi / points;
        const float rr = (i % 2) ? r * inner : r;
        v.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr});
    }
    return v;
}

std::vector<P> arrowPoints(P c, P half, SpriteDir dir) {
    // Pointing right in unit coordinates -1..1, then turned.
    const std::vector<P> unit = {{-1, -0.3f}, {0.15f, -0.3f}, {0.15f, -0.8f}, {1, 0}, {0.15f, 0.8f}, {0.15f, 0.3f}, {-1, 0.3f}};
    std::vector<P> v;
    for (P u : unit) {
        // The tip (1, 0) becomes (0, -1) for Up, the top edge with y down, and (0, 1) for Down.
        // The outline is symmetric about its axis, so a mirrored turn looks the same as a rotated
        // one.
        P t = u;
        if (dir == SpriteDir::Left) t = {-u.x, u.y};
        else if (dir == SpriteDir::Up) t = {u.y, -u.x};
        else if (dir == SpriteDir::Down) t = {u.y, u.x};
        v.push_back({c.x + t.x * half.x, c.y + t.y * half.y});
    }
    return v;
}

// The tick of a check box, in the unit square (y down).
const std::vector<P>& tickPoints() {
    static const std::vector<P> tick = {{0.24f, 0.52f}, {0.43f, 0.70f}, {0.78f, 0.30f}};
    return tick;
}

}  // namespace

// The item needs its path as first argument, since the error texts read args[0].
bool SpriteRasterizer::draw(const DataNode& item, float scale, Bitmap& out, DataError& err) {
    SpriteSpec spec;
    if (!readSpriteSpec(item, fonts_, spec, err)) return false;
    std::string error;
    if (paint(spec, scale, out, error)) return true;
    err = item.error("sprite " + item.args[0] + ": " + error);
    return false;
}

bool SpriteRasterizer::paint(const SpriteSpec& spec, float scale, Bitmap& out, std::string& error) {
    using Shape = SpriteShape;
    using Mark = SpriteMark;
    const int w = spec.width(scale);
    const int h = spec.height(scale);
    const int pad = spec.pad(scale);  // room for the shadow all round
    out.resize(w + 2 * pad, h + 2 * pad);

    const Shape shape = spec.shape;
    const Color fill = spec.fill;
    const Color fill2 = spec.fill2;
    const bool graded = spec.graded;
    const SpriteGradient gradient = spec.gradient;
    const Color border = spec.border;
    const float borderWidth = spec.borderWidth * scale;
    const float inset = spec.inset * scale;
    const float minSide = std::min(w, h) - 2 * inset;
    // minSide is already scaled, so the default is divided by the scale first and ends as a fifth
    // of minSide; a radius from the description is unscaled and needs the multiplication.
    const float radius = spec.radius.value_or(minSide / scale * 0.2f) * scale;
    const Mark mark = spec.mark;
    const Color markColor = spec.markColor;
    const float markScale = spec.markScale;
    const float markWidth = spec.markWidth * minSide * markScale;
    const Color shadow = spec.shadow;
    const Color dots = spec.dots;

    // The geometry is laid out from the corner of the picture proper; the shadow's margin is taken
    // off in the pixel loop.
    const P c{w * 0.5f, h * 0.5f};
    const P half{w * 0.5f - inset, h * 0.5f - inset};
    const float circleR = minSide * 0.5f;
    std::vector<P> poly;
    // A five-pointed star reaches a full radius above its centre but about 0.81 of it below, so it
    // is moved down a little to look centred.
    if (shape == Shape::Star) poly = starPoints({c.x, c.y + circleR * 0.08f}, circleR, spec.inner, spec.points);
    if (shape == Shape::Arrow) poly = arrowPoints(c, half, spec.dir);
    if (shape == Shape::Shield)  // a flat top with rounded shoulders, coming to a point below
        poly = {{c.x - half.x * 0.8f, c.y - half.y * 0.85f}, {c.x, c.y - half.y},           {c.x + half.x * 0.8f, c.y - half.y * 0.85f},
                {c.x + half.x * 0.8f, c.y - half.y * 0.1f},  {c.x + half.x * 0.45f, c.y + half.y * 0.6f}, {c.x, c.y + half.y},
                {c.x - half.x * 0.45f, c.y + half.y * 0.6f}, {c.x - half.x * 0.8f, c.y - half.y * 0.1f}};
    if (shape == Shape::Slice) poly = {{c.x - half.x * 0.85f, c.y - half.y * 0.62f}, {c.x + half.x * 0.85f, c.y - half.y * 0.62f}, {c.x, c.y + half.y}};
    // Shared by the check shape and the check mark, and stretched to the area inside the inset.
    std::vector<P> tick;
    for (P t : tickPoints()) tick.push_back({inset + t.x * (w - 2 * inset), inset + t.y * (h - 2 * inset)});

    // The pizza slice's crust: a thick rounded bar along its wide end.
    const std::vector<P> crust = {{c.x - half.x * 0.8f, c.y - half.y * 0.7f}, {c.x + half.x * 0.8f, c.y - half.y * 0.7f}};
    const auto crustDistance = [&](P p) { return sdStroke(p, crust, half.y * 0.3f); };
    // A radius beyond half the shorter side would turn the inner box of sdBox inside out: 30 on a
    // picture of 40 by 20 becomes 10.
    const float cornerRadius = std::min(radius, std::min(half.x, half.y));
    // Asked once for the fill and border and again, at a shifted point, for the shadow. Shape None
    // falls through to a distance so large that none of the three shows, which leaves the mark and
    // the text.
    const auto shapeDistance = [&](P p) -> float {
        switch (shape) {
            case Shape::Rect: return sdBox(p, c, half, 0);
            case Shape::Rounded: return sdBox(p, c, half, cornerRadius);
            case Shape::Ticket: {  // notches halfway down both ends
                const float nr = half.y * 0.28f;
                float d = sdBox(p, c, half, cornerRadius);
                // Inside the notch the circle's distance is negative, so its negation is positive
                // and wins the max: the point counts as outside.
                d = std::max(d, -sdCircle(p, {c.x - half.x, c.y}, nr));
                return std::max(d, -sdCircle(p, {c.x + half.x, c.y}, nr));
            }
            case Shape::Circle:
            case Shape::Coin: return sdCircle(p, c, circleR);
            case Shape::Check: return sdStroke(p, tick, minSide * 0.16f);
            case Shape::Slice: return std::min(sdPolygon(p, poly), crustDistance(p));
            case Shape::Star:
            case Shape::Arrow:
            case Shape::Shield: return sdPolygon(p, poly);
            case Shape::None: break;
        }
        return 1e9f;
    };
    const auto fillAt = [&](P p) {
        if (!graded) return fill;
        // t runs from 0 at the top, the left or the centre to 1 at the far end. The max with 1 in
        // each divisor guards against an inset that leaves no area.
        float t = 0;
        if (gradient == SpriteGradient::Vertical) t = (p.y - inset) / std::max(1.0f, h - 2 * inset);
        else if (gradient == SpriteGradient::Horizontal) t = (p.x - inset) / std::max(1.0f, w - 2 * inset);
        else t = len(p - c) / std::max(1.0f, circleR);
        return mix(fill, fill2, std::clamp(t, 0.0f, 1.0f));
    };
    // The unit most marks are drawn in. The check mark follows the tick instead, so markScale
    // changes the width of its line and not its size.
    const float s = minSide * 0.5f * markScale;
    const std::vector<P> playTriangle = {{c.x - s * 0.35f, c.y - s * 0.5f}, {c.x + s * 0.5f, c.y}, {c.x - s * 0.35f, c.y + s * 0.5f}};
    const auto markDistance = [&](P p) -> float {
        switch (mark) {
            case Mark::Check: return sdStroke(p, tick, markWidth);
            case Mark::Cross:
                // Both strokes have the same width, so half of it is taken off once, after the
                // min.
                return std::min(sdSegment(p, {c.x - s * 0.5f, c.y - s * 0.5f}, {c.x + s * 0.5f, c.y + s * 0.5f}),
                                sdSegment(p, {c.x + s * 0.5f, c.y - s * 0.5f}, {c.x - s * 0.5f, c.y + s * 0.5f})) - markWidth * 0.5f;
            case Mark::Pause:
                return std::min(sdBox(p, {c.x - s * 0.3f, c.y}, {s * 0.14f, s * 0.5f}, s * 0.05f),
                                sdBox(p, {c.x + s * 0.3f, c.y}, {s * 0.14f, s * 0.5f}, s * 0.05f));
            case Mark::Play: return sdPolygon(p, playTriangle);
            case Mark::Plus: return std::min(sdBox(p, c, {s * 0.5f, markWidth * 0.5f}, 0), sdBox(p, c, {markWidth * 0.5f, s * 0.5f}, 0));
            case Mark::Minus: return sdBox(p, c, {s * 0.5f, markWidth * 0.5f}, 0);
            case Mark::Dot: return sdCircle(p, c, s * 0.35f);
            case Mark::Clock:  // a ring with the hands at twelve and three
                // The absolute value turns the disc into a ring: the distance is 0 on the circle
                // itself and grows both ways.
                return std::min({std::abs(sdCircle(p, c, s * 0.8f)) - markWidth * 0.5f,
                                 sdSegment(p, c, {c.x, c.y - s * 0.55f}) - markWidth * 0.5f,
                                 sdSegment(p, c, {c.x + s * 0.4f, c.y}) - markWidth * 0.5f});
            case Mark::Scooter:  // two wheels, the deck between them, the stem and its bar at the front
                return std::min({sdCircle(p, {c.x - s * 0.55f, c.y + s * 0.45f}, s * 0.22f),
                                 sdCircle(p, {c.x + s * 0.55f, c.y + s * 0.45f}, s * 0.22f),
                                 sdBox(p, {c.x - s * 0.05f, c.y + s * 0.3f}, {s * 0.5f, markWidth * 0.5f}, 0),
                                 sdSegment(p, {c.x + s * 0.45f, c.y + s * 0.3f}, {c.x + s * 0.3f, c.y - s * 0.6f}) - markWidth * 0.5f,
                                 sdSegment(p, {c.x + s * 0.12f, c.y - s * 0.6f}, {c.x + s * 0.45f, c.y - s * 0.6f}) - markWidth * 0.5f});
            case Mark::None: break;
        }
        return 1e9f;
    };

    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Pixels are sampled at their centres. With a pad of 10, column 10 gives x = 0.5, the
            // first inside the picture; the margin before it has negative coordinates.
            const P p{x + 0.5f - pad, y + 0.5f - pad};
            std::uint8_t* px = out.at(x, y);
            const float d = shapeDistance(p);
            const Color inside = fillAt(p);
            // Adding the border's width moves the fill's edge inwards. With a border of 2, a point
            // 1 pixel inside the shape has d + 2 = 1 and gets no fill, just border.
            const float fillCover = coverage(d + borderWidth);
            // Where the fill is opaque it hides the shadow and the border below it.
            if (inside.a * fillCover < 1) {
                if (shadow.a > 0) {  // soft, a little below the shape
                    // Looking up the shape a little above the pixel moves the shadow down. At a
                    // shorter side of 100 the shift is 5 pixels and the fade 7 wide, half of it
                    // outside the edge.
                    const float ds = shapeDistance({p.x, p.y - minSide * 0.05f});
                    blend(px, shadow, std::clamp(0.5f - ds / (minSide * 0.06f + 1), 0.0f, 1.0f));
                }
                // Laid over the whole shape, not as a band: the fill blended next leaves the band
                // standing, and a translucent fill lets the border's colour show through.
                if (borderWidth > 0) blend(px, border, coverage(d));
            }
            blend(px, inside, fillCover);
            if (shape == Shape::Coin) {  // a raised rim and a bright glint
                // The rim is a ring at 0.7 of the radius, 0.09 of the radius wide.
                const float ring = std::abs(sdCircle(p, c, circleR * 0.7f)) - circleR * 0.045f;
                blend(px, fill2, coverage(ring) * 0.9f);
                const float glint = sdCircle(p, {c.x - circleR * 0.38f, c.y - circleR * 0.38f}, circleR * 0.14f);
                // The product with the fill's coverage keeps the glint off the border.
                blend(px, {1, 1, 1, 0.55f}, coverage(glint) * coverage(d + borderWidth));
            }
            if (shape == Shape::Slice) {  // the crust in colour2, toppings on the cheese
                blend(px, fill2, coverage(crustDistance(p) + borderWidth));
                const float spot = std::min({sdCircle(p, {c.x - half.x * 0.3f, c.y - half.y * 0.15f}, half.x * 0.14f),
                                             sdCircle(p, {c.x + half.x * 0.28f, c.y - half.y * 0.2f}, half.x * 0.13f),
                                             sdCircle(p, {c.x, c.y + half.y * 0.35f}, half.x * 0.11f)});
                blend(px, dots, coverage(spot));
            }
            if (shape == Shape::Ticket) {  // a dashed tear line
                // Dashes repeat every 12% of the shorter side and fill the first 7%: at 100
                // pixels, 7 drawn and 5 left out. In a gap the added 1e9 pushes the coverage to 0.
                // In the margin above, where p.y is negative, the fill's coverage hides the line.
                const float dash = std::fmod(p.y, minSide * 0.12f) < minSide * 0.07f ? 0.0f : 1e9f;
                blend(px, fill2, coverage(std::abs(p.x - (c.x + half.x * 0.45f)) - std::max(1.0f, scale) + dash) * coverage(d + borderWidth));
            }
            // Not cut to the shape, so a mark shows even with shape none.
            if (mark != Mark::None) blend(px, markColor, coverage(markDistance(p)));
        }

    // A failure here leaves the bitmap with shape and mark but without its text.
    return spec.text.empty() || drawText(spec, scale, out, error);
}

bool SpriteRasterizer::drawText(const SpriteSpec& spec, float scale, Bitmap& out, std::string& error) {
    const std::string& text = spec.text;
    const Color color = spec.textColor;
    const float dy = spec.textDy * scale;
    const Color outline = spec.textBorder;
    const int outlineWidth = static_cast<int>(std::lround(spec.textBorderWidth * scale));
    // Checked here as well as in readText, because paint takes a description that may have been
    // read elsewhere.
    if (!fonts_) {
        error = "draws text, but no fonts are open";
        return false;
    }
    // The size is a share of the picture's height without the margin: a height of 40 with textSize
    // 0.5 gives 20 pixels. Below 4 it is held at 4.
    const int px = std::max(4, static_cast<int>(std::lround(spec.height(scale) * spec.textSize)));

    // Glyphs along a pen; then the union of their ink is centred on the picture.
    struct Placed {
        GlyphBitmap g;
        int x;
    };
    std::vector<Placed> placed;
    // The bounds start inside out so that the first glyph with ink sets them. Vertical ones count
    // upwards from the baseline, so inkTop is the larger.
    int pen = 0, inkLeft = 1 << 30, inkRight = -(1 << 30), inkTop = -(1 << 30), inkBottom = 1 << 30;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = nextCodepoint(text, i);
        const int face = fonts_->faceFor(cp, spec.han, spec.bold);
        Placed p;
        if (face < 0 || !fonts_->glyph(face, px, cp, p.g)) {
            error = "the glyph could not be drawn";
            return false;
        }
        p.x = pen;
        // A space moves the pen but adds no ink, so blanks at either end do not shift the centred
        // text.
        if (p.g.width > 0) {
            inkLeft = std::min(inkLeft, pen + p.g.left);
            inkRight = std::max(inkRight, pen + p.g.left + p.g.width);
            inkTop = std::max(inkTop, p.g.top);
            inkBottom = std::min(inkBottom, p.g.top - p.g.height);
        }
        pen += p.g.advance;
        placed.push_back(std::move(p));
    }
    // Text without ink, such as spaces alone, leaves nothing to centre or draw and counts as
    // success.
    if (inkRight <= inkLeft) return true;
    // In a width of 100, ink from 10 to 50 gives an origin of 20, so the ink lands on 30 to 70.
    // The margin is equal on all sides, so centring in the whole bitmap also centres in the
    // picture.
    const float originX = (out.width - (inkRight - inkLeft)) * 0.5f - inkLeft;
    // In a height of 40, ink from 14 above the baseline to 4 below gives 29 - 4 = 25: it covers
    // rows 11 to 28, with 11 free on either side.
    const float baseline = (out.height + (inkTop - inkBottom)) * 0.5f - (-inkBottom) + dy;  // y down
    const int left = static_cast<int>(std::lround(originX));
    const int top = static_cast<int>(std::lround(baseline));
    // Each call goes through the whole text, so all the outline is down before any ink and the
    // outline of one letter cannot cover its neighbour.
    const auto stamp = [&](Color col, int dx, int dy2) {
        for (const Placed& p : placed)
            for (int gy = 0; gy < p.g.height; ++gy)
                for (int gx = 0; gx < p.g.width; ++gx) {
                    const int x = left + p.x + p.g.left + gx + dx;
                    const int y = top - p.g.top + gy + dy2;
                    // Text larger than the picture is cut at the bitmap's edge, which also keeps
                    // the write inside the pixel buffer.
                    if (x < 0 || y < 0 || x >= out.width || y >= out.height) continue;
                    blend(out.at(x, y), col, p.g.coverage[static_cast<std::size_t>(gy) * p.g.width + gx] / 255.0f);
                }
    };
    // An outline: the ink stamped around in a ring first, then the ink itself.
    if (outlineWidth > 0 && outline.a > 0)
        for (int k = 0; k < 16; ++k) {
            // Sixteen directions, 22.5 degrees apart.
            const float a = k * 3.14159265f / 8;
            stamp(outline, static_cast<int>(std::lround(std::cos(a) * outlineWidth)),
                  static_cast<int>(std::lround(std::sin(a) * outlineWidth)));
        }
    stamp(color, 0, 0);
    return true;
}

}  // namespace fe
