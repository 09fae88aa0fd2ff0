#pragma once
// Draws the canvases over the 3D view: for every item the UI layout lists,
// its Image (sprite tinted by its colour, cut by its fill: horizontal from
// the left, vertical from the bottom, radial clockwise from twelve o'clock)
// and its Text (the caption in the player's language, size times the item's
// scale, wrapped to the rectangle, aligned left, centre or right, centred
// vertically). Screen pixels, y from the bottom, one orthographic pass.
// The frame's quads are gathered between begin() and end() and handed to the
// driver in end(), in one buffer upload, one draw per run of a texture.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/ui_system.h"
#include "frontend/draw_counts.h"
#include "frontend/gl.h"
#include "frontend/gl_program.h"
#include "frontend/text_layout.h"

namespace eng {
class Runtime;
}

namespace fe {

class SpriteTextures;

class UiRenderer {
public:
    UiRenderer(GlyphCache& glyphs, SpriteTextures& sprites) : glyphs_(glyphs), sprites_(sprites) {}
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool init(std::string& error);

    // Lists the world's UI items on a screen of that size (before begin()).
    void layout(eng::Runtime& rt, int width, int height);
    // Whether an item listed covers the whole screen with an opaque picture,
    // so nothing drawn before the canvases would show.
    bool coversScreen(int width, int height);
    // The items listed, their Han characters in a language's style; call between begin() and end().
    void drawCanvases(game::HanStyle han);
    // The pictures components put on the screen in pixels (rt.screenDraws), over the canvases.
    void drawScreenDraws(const eng::Runtime& rt, int height);
    void begin(int width, int height);
    // A plain rectangle and a caption, for the frontend's own overlays.
    void rect(const eng::Rect& r, const eng::Color& color);
    void text(const std::string& text, const eng::Rect& r, float size, const eng::Color& color, TextAlign align,
              bool bold, game::HanStyle han);
    void end();

    const std::vector<eng::UiItem>& items() const { return items_; }
    const DrawCounts& counts() const { return counts_; }

private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;  // premultiplied
    };
    enum class Mode { Rgba = 0, Coverage = 1, Plain = 2 };

    // The part of the screen a scrolling list's items may draw in.
    struct Scissor {
        bool on = false;
        int x = 0, y = 0, w = 0, h = 0;
        friend bool operator==(const Scissor&, const Scissor&) = default;
    };
    // A run of vertices drawn with one texture: a sprite's, or a glyph page's
    // (page >= 0), whose texture is known only once the frame's text is laid
    // out; and with one scissor.
    struct Batch {
        GLuint texture;
        int page;
        Mode mode;
        Scissor scissor;
        std::size_t first;
    };

    void use(GLuint texture, int page, Mode mode);
    void vertex(float x, float y, float u, float v, const std::uint8_t c[4]);
    void quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const std::uint8_t c[4]);
    void image(const eng::Image& img, const eng::Rect& r);
    void radial(const eng::Rect& r, float fill, const std::uint8_t c[4]);

    GlyphCache& glyphs_;
    SpriteTextures& sprites_;
    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    std::size_t capacity_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<eng::UiItem> items_;
    std::vector<PlacedGlyph> placed_;
    TextLayout layout_;
    std::vector<Batch> batches_;
    Scissor scissor_;  // the one the next vertices are drawn with
    int width_ = 0, height_ = 0;
    GLuint white_ = 0;
    DrawCounts counts_;
};

}  // namespace fe
