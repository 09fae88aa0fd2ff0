/*
 * Reads a sprite node into a SpriteSpec, filling in defaults and turning down what could not be
 * drawn, and works out the pixel sizes the painting uses. readSpriteSpec checks the attribute
 * names, then the size, then takes the values through a SpriteReader and leaves the text to
 * readText. The reader's ok flag lets reading run on after a bad value, so it has to be tested
 * before the spec is used; err keeps the first mistake.
 */
#include "frontend/sprite_spec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "frontend/font_chain.h"

namespace fe {
namespace {

using eng::Color;
using eng::DataError;
using eng::DataNode;

// The attributes a sprite may have, to catch misspelt ones.
constexpr std::array kKnown = {"size",  "shape",  "color",     "color2",   "gradient", "border",   "borderWidth",
                               "radius", "points", "inner",     "dir",      "inset",    "mark",     "markColor",
                               "markWidth", "markScale", "text", "textColor", "textSize", "bold",   "textDy",
                               "shadow", "dots",   "han", "textBorder", "textBorderWidth"};

// The words of shape, gradient, dir and mark, in the order of their kinds.
constexpr std::array kShapes = {"rect", "rounded", "circle", "star", "coin", "arrow", "check", "ticket", "slice", "shield", "none"};
constexpr std::array kGradients = {"vertical", "horizontal", "radial"};
constexpr std::array kDirs = {"right", "left", "up", "down"};
constexpr std::array kMarks = {"none", "check", "cross", "pause", "play", "plus", "minus", "dot", "clock", "scooter"};

// Holds references to the node and the error, so it must not outlive the call that made it.
struct SpriteReader {
    const DataNode& n;
    DataError& err;
    bool ok = true;

    bool fail(const std::string& m) {
        // A later mistake leaves err alone. The false returned lets callers write return
        // r.fail(...).
        if (ok) err = n.error("sprite " + n.args[0] + ": " + m);
        ok = false;
        return false;
    }
    Color color(const char* key, Color fallback) {
        const std::string* v = n.attr(key);
        // A missing attribute gives the fallback without an error; one that is there but malformed
        // fails, and the caller drops the spec.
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
    // One of the words `names` lists, as the kind at its place; the list is
    // in the order of the kind's enum.
    template <typename Kind, std::size_t N>
    Kind word(const char* key, Kind fallback, const std::array<const char*, N>& names) {
        const std::string* v = n.attr(key);
        if (!v) return fallback;
        // With kDirs, "left" matches at place 1 and becomes the SpriteDir of value 1.
        for (std::size_t i = 0; i < N; ++i)
            if (*v == names[i]) return static_cast<Kind>(i);
        std::string list;
        for (const char* a : names) list += (list.empty() ? "" : ", ") + std::string(a);
        fail(std::string(key) + " is one of " + list + ", not '" + *v + "'");
        return fallback;
    }
};

bool readText(SpriteReader& r, const FontChain* fonts, SpriteSpec& s) {
    s.textColor = r.color("textColor", s.textColor);
    s.textSize = r.number("textSize", s.textSize);
    s.textDy = r.number("textDy", 0);
    // Cut to a whole number and held to the range of the cast: 5 becomes 2, -1 becomes 0.
    s.han = static_cast<game::HanStyle>(std::clamp(static_cast<int>(r.number("han", 0)), 0, 2));
    s.bold = r.number("bold", 0) != 0;
    s.textBorder = r.color("textBorder", s.textBorder);
    s.textBorderWidth = r.number("textBorderWidth", r.n.has("textBorder") ? 2 : 0);
    // A sprite without text passes here even when no fonts are open, though its text attributes
    // have still been checked.
    if (!r.ok || s.text.empty()) return r.ok;
    if (!fonts) return r.fail("draws text, but no fonts are open");
    for (std::size_t i = 0; i < s.text.size();) {
        // nextCodepoint moves i on, which is why the loop has no step. Trying each character now
        // reports a missing glyph when the description is read, before anything is painted.
        const char32_t cp = nextCodepoint(s.text, i);
        if (fonts->faceFor(cp, s.han, s.bold) >= 0) continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
        return r.fail(std::string("no font draws ") + code + " of its text");
    }
    return true;
}

}  // namespace

// At least one pixel, so a small scale cannot make an empty picture: 10 at a scale of 0.01 rounds
// to 0 and becomes 1.
int SpriteSpec::width(float scale) const { return std::max(1, static_cast<int>(std::lround(size.x * scale))); }
int SpriteSpec::height(float scale) const { return std::max(1, static_cast<int>(std::lround(size.y * scale))); }
// The shadow falls 5% of the shorter side below the shape and fades over 6%
// (plus a pixel) across its edge: 8% and a little reaches past the shape.
int SpriteSpec::pad(float scale) const {
    if (shadow.a <= 0) return 0;
    // For a shorter side of 100 this is 8 + 2 = 10, while the shadow reaches 5 + 3.5 = 8.5 past
    // the shape.
    return static_cast<int>(std::ceil(std::min(width(scale), height(scale)) * 0.08f)) + 2;
}

bool readSpriteSpec(const DataNode& item, const FontChain* fonts, SpriteSpec& s, DataError& err) {
    SpriteReader r{item, err};
    for (const auto& attr : item.attrs) {
        const std::string& k = attr.first;
        // An attribute read below must also stand in kKnown, or each sprite that uses it is
        // refused here.
        if (std::find_if(kKnown.begin(), kKnown.end(), [&](const char* name) { return k == name; }) == kKnown.end())
            return r.fail("unknown attribute '" + k + "' (see docs/frontend.md)");
    }
    // The order of the tests counts: the attribute is looked up before it is dereferenced, and
    // parsed before its range is tested.
    if (!item.attr("size") || !eng::parseVec2Value(*item.attr("size"), s.size) || s.size.x < 1 || s.size.y < 1 ||
        s.size.x > 1024 || s.size.y > 1024)
        return r.fail("size=W,H in pixels (1..1024) is needed");

    s.shape = r.word("shape", SpriteShape::Rect, kShapes);
    s.fill = r.color("color", {1, 1, 1, 1});
    s.fill2 = r.color("color2", s.fill);
    // Slice, coin and ticket spend color2 on the crust, the rim and the tear line, so their fill
    // stays plain.
    s.graded = item.has("color2") && s.shape != SpriteShape::Slice && s.shape != SpriteShape::Coin &&
               s.shape != SpriteShape::Ticket;
    s.gradient = r.word("gradient", SpriteGradient::Vertical, kGradients);
    s.border = r.color("border", {0, 0, 0, 0});
    // A border colour alone gets a width of 2. A width alone keeps the transparent border and
    // still draws the fill that much smaller.
    s.borderWidth = r.number("borderWidth", item.has("border") ? 2 : 0);
    s.inset = r.number("inset", 0);
    // Left unset when absent, so that paint can tell "use the default" from a radius of 0, which
    // means square corners.
    if (item.has("radius")) s.radius = r.number("radius", 0);
    s.points = static_cast<int>(r.number("points", 5));
    s.inner = r.number("inner", 0.45f);
    s.dir = r.word("dir", SpriteDir::Right, kDirs);
    s.mark = r.word("mark", SpriteMark::None, kMarks);
    s.markColor = r.color("markColor", {0.1f, 0.1f, 0.1f, 1});
    s.markScale = r.number("markScale", 1);
    s.markWidth = r.number("markWidth", 0.13f);
    s.shadow = r.color("shadow", {0, 0, 0, 0});
    s.dots = r.color("dots", {0.75f, 0.2f, 0.15f, 1});
    if (!r.ok) return false;
    // Tested after the cut to a whole number, so 32.5 counts as 32 and passes.
    if (s.points < 3 || s.points > 32) return r.fail("points lies between 3 and 32");
    if (const std::string* text = item.attr("text")) s.text = *text;
    return readText(r, fonts, s);
}

}  // namespace fe
