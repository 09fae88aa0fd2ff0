#include "frontend/sprite_rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "frontend/font_chain.h"

namespace fe {
namespace {

using eng::Color;
using eng::DataError;
using eng::DataNode;

struct P {
    float x, y;
};
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(P a, float s) { return {a.x * s, a.y * s}; }
float dotp(P a, P b) { return a.x * b.x + a.y * b.y; }
float len(P a) { return std::sqrt(dotp(a, a)); }

constexpr float kPi = 3.14159265358979f;

// Signed distances in pixels, negative inside.
float sdBox(P p, P c, P half, float radius) {
    const P q{std::abs(p.x - c.x) - half.x + radius, std::abs(p.y - c.y) - half.y + radius};
    const P m{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return len(m) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float sdCircle(P p, P c, float r) { return len(p - c) - r; }

float sdSegment(P p, P a, P b) {
    const P pa = p - a, ba = b - a;
    const float h = std::clamp(dotp(pa, ba) / std::max(dotp(ba, ba), 1e-6f), 0.0f, 1.0f);
    return len(pa - ba * h);
}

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
    float d = 1e9f;
    for (std::size_t i = 1; i < pts.size(); ++i) d = std::min(d, sdSegment(p, pts[i - 1], pts[i]));
    return d - width * 0.5f;
}

float coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Straight-alpha "over" of a colour with extra coverage onto a pixel.
void blend(std::uint8_t* px, Color c, float cover) {
    const float a = c.a * cover;
    if (a <= 0) return;
    const float da = px[3] / 255.0f;
    const float oa = a + da * (1 - a);
    const auto ch = [&](int i, float src) {
        const float dst = px[i] / 255.0f;
        const float v = oa > 0 ? (src * a + dst * da * (1 - a)) / oa : 0;
        px[i] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    ch(0, c.r);
    ch(1, c.g);
    ch(2, c.b);
    px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(oa, 0.0f, 1.0f) * 255));
}

// The attributes a sprite may have, to catch misspelt ones.
constexpr std::array kKnown = {"size",  "shape",  "color",     "color2",   "gradient", "border",   "borderWidth",
                               "radius", "points", "inner",     "dir",      "inset",    "mark",     "markColor",
                               "markWidth", "markScale", "text", "textColor", "textSize", "bold",   "textDy",
                               "shadow", "dots",   "han", "textBorder", "textBorderWidth"};

struct Reader {
    const DataNode& n;
    DataError& err;
    bool ok = true;

    bool fail(const std::string& m) {
        if (ok) err = n.error("sprite " + n.args[0] + ": " + m);
        ok = false;
        return false;
    }
    Color color(const char* key, Color fallback) {
        const std::string* v = n.attr(key);
        Color c = fallback;
        if (v && !eng::parseColorValue(*v, c)) fail(std::string(key) + " is a colour #rrggbb[aa], not '" + *v + "'");
        return c;
    }
    float number(const char* key, float fallback) {
        const std::string* v = n.attr(key);
        float f = fallback;
        if (v && !eng::parseFloatValue(*v, f)) fail(std::string(key) + " is a number, not '" + *v + "'");
        return f;
    }
    std::string word(const char* key, const char* fallback, std::initializer_list<const char*> allowed) {
        const std::string* v = n.attr(key);
        if (!v) return fallback;
        for (const char* a : allowed)
            if (*v == a) return *v;
        std::string list;
        for (const char* a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
        fail(std::string(key) + " is one of " + list + ", not '" + *v + "'");
        return fallback;
    }
};

// Star and arrow outlines in the shape's box.
std::vector<P> starPoints(P c, float r, float inner, int points) {
    std::vector<P> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = -kPi / 2 + i * kPi / points;
        const float rr = (i % 2) ? r * inner : r;
        v.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr});
    }
    return v;
}

std::vector<P> arrowPoints(P c, P half, const std::string& dir) {
    // Pointing right in unit coordinates -1..1, then turned.
    const std::vector<P> unit = {{-1, -0.3f}, {0.15f, -0.3f}, {0.15f, -0.8f}, {1, 0}, {0.15f, 0.8f}, {0.15f, 0.3f}, {-1, 0.3f}};
    std::vector<P> v;
    for (P u : unit) {
        P t = u;
        if (dir == "left") t = {-u.x, u.y};
        else if (dir == "up") t = {u.y, -u.x};
        else if (dir == "down") t = {u.y, u.x};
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

bool SpriteRasterizer::draw(const DataNode& item, float scale, Bitmap& out, DataError& err) {
    Reader r{item, err};
    for (const auto& [k, v] : item.attrs)
        if (std::find_if(kKnown.begin(), kKnown.end(), [&](const char* name) { return k == name; }) == kKnown.end())
            return r.fail("unknown attribute '" + k + "' (see docs/frontend.md)");
    eng::Vec2 size;
    if (!item.attr("size") || !eng::parseVec2Value(*item.attr("size"), size) || size.x < 1 || size.y < 1 ||
        size.x > 1024 || size.y > 1024)
        return r.fail("size=W,H in pixels (1..1024) is needed");
    const int w = std::max(1, static_cast<int>(std::lround(size.x * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(size.y * scale)));
    out.resize(w, h);

    const std::string shape = r.word("shape", "rect", {"rect", "rounded", "circle", "star", "coin", "arrow", "check", "ticket", "slice", "shield", "none"});
    const Color fill = r.color("color", {1, 1, 1, 1});
    const Color fill2 = r.color("color2", fill);
    const bool graded = item.has("color2") && shape != "slice" && shape != "coin" && shape != "ticket";
    const std::string gradient = r.word("gradient", "vertical", {"vertical", "horizontal", "radial"});
    const Color border = r.color("border", {0, 0, 0, 0});
    const float borderWidth = r.number("borderWidth", item.has("border") ? 2 : 0) * scale;
    const float inset = r.number("inset", 0) * scale;
    const float minSide = std::min(w, h) - 2 * inset;
    const float radius = r.number("radius", minSide / scale * 0.2f) * scale;
    const int points = static_cast<int>(r.number("points", 5));
    const float inner = r.number("inner", 0.45f);
    const std::string dir = r.word("dir", "right", {"right", "left", "up", "down"});
    const std::string mark = r.word("mark", "none", {"none", "check", "cross", "pause", "play", "plus", "minus", "dot", "clock", "scooter"});
    const Color markColor = r.color("markColor", {0.1f, 0.1f, 0.1f, 1});
    const float markScale = r.number("markScale", 1);
    const float markWidth = r.number("markWidth", 0.13f) * minSide * markScale;
    const Color shadow = r.color("shadow", {0, 0, 0, 0});
    const Color dots = r.color("dots", {0.75f, 0.2f, 0.15f, 1});
    if (!r.ok) return false;
    if (points < 3 || points > 32) return r.fail("points lies between 3 and 32");

    const P c{w * 0.5f, h * 0.5f};
    const P half{w * 0.5f - inset, h * 0.5f - inset};
    const float circleR = minSide * 0.5f;
    std::vector<P> poly;
    if (shape == "star") poly = starPoints({c.x, c.y + circleR * 0.08f}, circleR, inner, points);
    if (shape == "arrow") poly = arrowPoints(c, half, dir);
    if (shape == "shield")  // a flat top with rounded shoulders, coming to a point below
        poly = {{c.x - half.x * 0.8f, c.y - half.y * 0.85f}, {c.x, c.y - half.y},           {c.x + half.x * 0.8f, c.y - half.y * 0.85f},
                {c.x + half.x * 0.8f, c.y - half.y * 0.1f},  {c.x + half.x * 0.45f, c.y + half.y * 0.6f}, {c.x, c.y + half.y},
                {c.x - half.x * 0.45f, c.y + half.y * 0.6f}, {c.x - half.x * 0.8f, c.y - half.y * 0.1f}};
    if (shape == "slice") poly = {{c.x - half.x * 0.85f, c.y - half.y * 0.62f}, {c.x + half.x * 0.85f, c.y - half.y * 0.62f}, {c.x, c.y + half.y}};
    std::vector<P> tick;
    for (P t : tickPoints()) tick.push_back({inset + t.x * (w - 2 * inset), inset + t.y * (h - 2 * inset)});

    // The pizza slice's crust: a thick rounded bar along its wide end.
    const auto crustDistance = [&](P p) {
        return sdStroke(p, {{c.x - half.x * 0.8f, c.y - half.y * 0.7f}, {c.x + half.x * 0.8f, c.y - half.y * 0.7f}}, half.y * 0.3f);
    };
    const auto shapeDistance = [&](P p) -> float {
        if (shape == "rect") return sdBox(p, c, half, 0);
        if (shape == "rounded" || shape == "ticket") {
            float d = sdBox(p, c, half, std::min(radius, std::min(half.x, half.y)));
            if (shape == "ticket") {  // notches halfway down both ends
                const float nr = half.y * 0.28f;
                d = std::max(d, -sdCircle(p, {c.x - half.x, c.y}, nr));
                d = std::max(d, -sdCircle(p, {c.x + half.x, c.y}, nr));
            }
            return d;
        }
        if (shape == "circle" || shape == "coin") return sdCircle(p, c, circleR);
        if (shape == "check") return sdStroke(p, tick, minSide * 0.16f);
        if (shape == "slice") return std::min(sdPolygon(p, poly), crustDistance(p));
        if (shape == "star" || shape == "arrow" || shape == "shield") return sdPolygon(p, poly);
        return 1e9f;  // none
    };
    const auto fillAt = [&](P p) {
        if (!graded) return fill;
        float t = 0;
        if (gradient == "vertical") t = (p.y - inset) / std::max(1.0f, h - 2 * inset);
        else if (gradient == "horizontal") t = (p.x - inset) / std::max(1.0f, w - 2 * inset);
        else t = len(p - c) / std::max(1.0f, circleR);
        return mix(fill, fill2, std::clamp(t, 0.0f, 1.0f));
    };
    const auto markDistance = [&](P p) -> float {
        const float s = minSide * 0.5f * markScale;
        if (mark == "check") return sdStroke(p, tick, markWidth);
        if (mark == "cross") return std::min(sdSegment(p, {c.x - s * 0.5f, c.y - s * 0.5f}, {c.x + s * 0.5f, c.y + s * 0.5f}),
                                             sdSegment(p, {c.x + s * 0.5f, c.y - s * 0.5f}, {c.x - s * 0.5f, c.y + s * 0.5f})) - markWidth * 0.5f;
        if (mark == "pause") return std::min(sdBox(p, {c.x - s * 0.3f, c.y}, {s * 0.14f, s * 0.5f}, s * 0.05f),
                                             sdBox(p, {c.x + s * 0.3f, c.y}, {s * 0.14f, s * 0.5f}, s * 0.05f));
        if (mark == "play") return sdPolygon(p, {{c.x - s * 0.35f, c.y - s * 0.5f}, {c.x + s * 0.5f, c.y}, {c.x - s * 0.35f, c.y + s * 0.5f}});
        if (mark == "plus") return std::min(sdBox(p, c, {s * 0.5f, markWidth * 0.5f}, 0), sdBox(p, c, {markWidth * 0.5f, s * 0.5f}, 0));
        if (mark == "minus") return sdBox(p, c, {s * 0.5f, markWidth * 0.5f}, 0);
        if (mark == "dot") return sdCircle(p, c, s * 0.35f);
        if (mark == "clock")  // a ring with the hands at twelve and three
            return std::min({std::abs(sdCircle(p, c, s * 0.8f)) - markWidth * 0.5f,
                             sdSegment(p, c, {c.x, c.y - s * 0.55f}) - markWidth * 0.5f,
                             sdSegment(p, c, {c.x + s * 0.4f, c.y}) - markWidth * 0.5f});
        if (mark == "scooter")  // two wheels, the deck between them, the stem and its bar at the front
            return std::min({sdCircle(p, {c.x - s * 0.55f, c.y + s * 0.45f}, s * 0.22f),
                             sdCircle(p, {c.x + s * 0.55f, c.y + s * 0.45f}, s * 0.22f),
                             sdBox(p, {c.x - s * 0.05f, c.y + s * 0.3f}, {s * 0.5f, markWidth * 0.5f}, 0),
                             sdSegment(p, {c.x + s * 0.45f, c.y + s * 0.3f}, {c.x + s * 0.3f, c.y - s * 0.6f}) - markWidth * 0.5f,
                             sdSegment(p, {c.x + s * 0.12f, c.y - s * 0.6f}, {c.x + s * 0.45f, c.y - s * 0.6f}) - markWidth * 0.5f});
        return 1e9f;
    };

    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const P p{x + 0.5f, y + 0.5f};
            std::uint8_t* px = out.at(x, y);
            if (shadow.a > 0) {  // soft, a little below the shape
                const float d = shapeDistance({p.x, p.y - minSide * 0.05f});
                blend(px, shadow, std::clamp(0.5f - d / (minSide * 0.06f + 1), 0.0f, 1.0f));
            }
            const float d = shapeDistance(p);
            if (borderWidth > 0) blend(px, border, coverage(d));
            blend(px, fillAt(p), coverage(d + borderWidth));
            if (shape == "coin") {  // a raised rim and a bright glint
                const float ring = std::abs(sdCircle(p, c, circleR * 0.7f)) - circleR * 0.045f;
                blend(px, fill2, coverage(ring) * 0.9f);
                const float glint = sdCircle(p, {c.x - circleR * 0.38f, c.y - circleR * 0.38f}, circleR * 0.14f);
                blend(px, {1, 1, 1, 0.55f}, coverage(glint) * coverage(d + borderWidth));
            }
            if (shape == "slice") {  // the crust in colour2, toppings on the cheese
                blend(px, fill2, coverage(crustDistance(p) + borderWidth));
                const float spot = std::min({sdCircle(p, {c.x - half.x * 0.3f, c.y - half.y * 0.15f}, half.x * 0.14f),
                                             sdCircle(p, {c.x + half.x * 0.28f, c.y - half.y * 0.2f}, half.x * 0.13f),
                                             sdCircle(p, {c.x, c.y + half.y * 0.35f}, half.x * 0.11f)});
                blend(px, dots, coverage(spot));
            }
            if (shape == "ticket") {  // a dashed tear line
                const float dash = std::fmod(p.y, minSide * 0.12f) < minSide * 0.07f ? 0.0f : 1e9f;
                blend(px, fill2, coverage(std::abs(p.x - (c.x + half.x * 0.45f)) - std::max(1.0f, scale) + dash) * coverage(d + borderWidth));
            }
            if (mark != "none") blend(px, markColor, coverage(markDistance(p)));
        }

    if (const std::string* text = item.attr("text"); text && !text->empty())
        return drawText(item, *text, scale, out, err);
    return true;
}

bool SpriteRasterizer::drawText(const DataNode& item, const std::string& text, float scale, Bitmap& out,
                                DataError& err) {
    Reader r{item, err};
    const Color color = r.color("textColor", {1, 1, 1, 1});
    const float sizeFraction = r.number("textSize", 0.6f);
    const float dy = r.number("textDy", 0) * scale;
    const auto han = static_cast<game::HanStyle>(std::clamp(static_cast<int>(r.number("han", 0)), 0, 2));
    const bool bold = r.number("bold", 0) != 0;
    const Color outline = r.color("textBorder", {0, 0, 0, 0});
    const int outlineWidth = static_cast<int>(std::lround(r.number("textBorderWidth", item.has("textBorder") ? 2 : 0) * scale));
    if (!r.ok) return false;
    if (!fonts_) return r.fail("draws text, but no fonts are open");
    const int px = std::max(4, static_cast<int>(std::lround(out.height * sizeFraction)));

    // Glyphs along a pen; then the union of their ink is centred on the picture.
    struct Placed {
        GlyphBitmap g;
        int x;
    };
    std::vector<Placed> placed;
    int pen = 0, inkLeft = 1 << 30, inkRight = -(1 << 30), inkTop = -(1 << 30), inkBottom = 1 << 30;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = nextCodepoint(text, i);
        const int face = fonts_->faceFor(cp, han, bold);
        if (face < 0) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
            return r.fail(std::string("no font draws ") + code + " of its text");
        }
        Placed p;
        if (!fonts_->glyph(face, px, cp, p.g)) return r.fail("the glyph could not be drawn");
        p.x = pen;
        if (p.g.width > 0) {
            inkLeft = std::min(inkLeft, pen + p.g.left);
            inkRight = std::max(inkRight, pen + p.g.left + p.g.width);
            inkTop = std::max(inkTop, p.g.top);
            inkBottom = std::min(inkBottom, p.g.top - p.g.height);
        }
        pen += p.g.advance;
        placed.push_back(std::move(p));
    }
    if (inkRight <= inkLeft) return true;
    const float originX = (out.width - (inkRight - inkLeft)) * 0.5f - inkLeft;
    const float baseline = (out.height + (inkTop - inkBottom)) * 0.5f - (-inkBottom) + dy;  // y down
    const auto stamp = [&](Color col, int dx, int dy2) {
        for (const Placed& p : placed)
            for (int gy = 0; gy < p.g.height; ++gy)
                for (int gx = 0; gx < p.g.width; ++gx) {
                    const int x = static_cast<int>(std::lround(originX)) + p.x + p.g.left + gx + dx;
                    const int y = static_cast<int>(std::lround(baseline)) - p.g.top + gy + dy2;
                    if (x < 0 || y < 0 || x >= out.width || y >= out.height) continue;
                    blend(out.at(x, y), col, p.g.coverage[static_cast<std::size_t>(gy) * p.g.width + gx] / 255.0f);
                }
    };
    // An outline: the ink stamped around in a ring first, then the ink itself.
    if (outlineWidth > 0 && outline.a > 0)
        for (int k = 0; k < 16; ++k) {
            const float a = k * 3.14159265f / 8;
            stamp(outline, static_cast<int>(std::lround(std::cos(a) * outlineWidth)),
                  static_cast<int>(std::lround(std::sin(a) * outlineWidth)));
        }
    stamp(color, 0, 0);
    return true;
}

}  // namespace fe
