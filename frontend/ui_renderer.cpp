/*
 * Collects the 2D part of a frame as triangles and draws it from one vertex buffer in the order it
 * was added. Between begin() and end() the drawing methods append vertices, and use() opens a new
 * batch whenever texture, glyph page, mode or scissor changes; end() uploads everything and issues
 * a draw call for each batch with vertices. layout() must have run before drawCanvases() or
 * coversScreen(), which read the items it placed. Coordinates are pixels with y up, and colours
 * are premultiplied in the vertices, the pictures and the blending alike.
 */
#include "frontend/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/runtime.h"
#include "frontend/sprite_textures.h"

namespace fe {
namespace {

// A picture's rectangle grown by its shadow's room on each side.
eng::Rect paddedRect(const SpriteTexture& tex, const eng::Rect& r) {
    // With padX 0.1, a rectangle at x = 50 and 100 wide becomes one at x = 40 and 120 wide, about
    // the same centre.
    return {r.x - r.w * tex.padX, r.y - r.h * tex.padY, r.w * (1 + 2 * tex.padX), r.h * (1 + 2 * tex.padY)};
}

// The three locations must match the attribute indices that init() sets up.
const char* kUiVs = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProj * vec4(aPos, 0.0, 1.0);
}
)";

// uMode is the Mode value cast to int in end(), so the enum and these tests must agree. Mode 1
// spreads the red channel over all four components, so a glyph's coverage scales the premultiplied
// colour as a whole; mode 2 ignores the texture.
const char* kUiFs = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uMode;
out vec4 oColor;
void main() {
    vec4 t = texture(uTex, vUv);
    if (uMode == 1) t = vec4(t.r);
    else if (uMode == 2) t = vec4(1.0);
    oColor = t * vColor;
}
)";

// Alpha is clamped before it multiplies, so no channel can exceed it, as premultiplied blending
// expects: (1, 0.5, 0) at alpha 0.5 gives 128, 64, 0, 128.
void premultiplied(const eng::Color& c, std::uint8_t out[4]) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    const auto ch = [a](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * a * 255)); };
    out[0] = ch(c.r);
    out[1] = ch(c.g);
    out[2] = ch(c.b);
    out[3] = static_cast<std::uint8_t>(std::lround(a * 255));
}

}  // namespace

UiRenderer::~UiRenderer() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteTextures(1, &white_);
}

bool UiRenderer::init(std::string& error) {
    if (!program_.build("ui", kUiVs, kUiFs, error)) return false;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Four bytes from r on are read as one colour and normalised, 255 becoming 1.0, so r, g, b and
    // a must stay adjacent in Vertex. The vertex array records this layout and its buffer.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    // A single texel is a whole mipmap chain by itself, so this texture is complete without any
    // filter being set.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    vertices_.reserve(6 * 1024);
    batches_.reserve(256);
    items_.reserve(256);
    placed_.reserve(1024);
    return true;
}

// Clearing keeps the vectors' memory for the next frame. The placed items are left alone, so
// layout() may run before this.
void UiRenderer::begin(int width, int height) {
    width_ = width;
    height_ = height;
    vertices_.clear();
    batches_.clear();
    scissor_ = {};
    glyphs_.beginFrame();
}

void UiRenderer::end() {
    counts_ = {};
    if (vertices_.empty()) return;
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source factor is one because colours already carry their alpha; multiplying by it again
    // would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    const Mat4 proj = Mat4::ortho(0, static_cast<float>(width_), 0, static_cast<float>(height_));
    glUniformMatrix4fv(program_.uniform("uProj"), 1, GL_FALSE, proj.m);
    glUniform1i(program_.uniform("uTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    const std::size_t bytes = vertices_.size() * sizeof(Vertex);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Grows to twice the need, so a slowly growing interface does not reallocate each frame: 30000
    // bytes against a capacity of 20000 makes it 60000.
    if (bytes > capacity_) {
        capacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    counts_.stateChanges = 2;  // the program, the buffer
    // These start as values that no real texture or mode has, so the first batch drawn sets both.
    // The scissor starts as off, which relies on the scissor test being off on entry.
    GLuint bound = 0;
    int mode = -1;
    Scissor scissor;
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const Batch& b = batches_[i];
        // A batch stores only its start: with firsts 0, 6 and 18 and 24 vertices in all, the
        // batches draw 6, 12 and 6.
        const std::size_t last = i + 1 < batches_.size() ? batches_[i + 1].first : vertices_.size();
        if (last == b.first) continue;
        // Every glyph of the frame is in its page by now: its texture takes them in one upload.
        const GLuint texture = b.page >= 0 ? glyphs_.texture(b.page) : b.texture;
        if (texture != bound) {
            glBindTexture(GL_TEXTURE_2D, texture);
            bound = texture;
            ++counts_.stateChanges;
        }
        if (static_cast<int>(b.mode) != mode) {
            mode = static_cast<int>(b.mode);
            glUniform1i(program_.uniform("uMode"), mode);
            ++counts_.stateChanges;
        }
        if (!(b.scissor == scissor)) {
            scissor = b.scissor;
            if (scissor.on) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(scissor.x, scissor.y, scissor.w, scissor.h);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            ++counts_.stateChanges;
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(last - b.first));
        ++counts_.drawCalls;
    }
    counts_.vertices = static_cast<long long>(vertices_.size());
    // Scissor and blending are switched off again for whatever draws next; depth testing and
    // culling stay disabled, so a pass that needs them must enable them itself.
    if (scissor.on) glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Call before adding vertices, and set scissor_ before that, as the batch copies it here. Only the
// last batch can be continued: joining an earlier one would change what is painted over what.
void UiRenderer::use(GLuint texture, int page, Mode mode) {
    if (!batches_.empty()) {
        const Batch& last = batches_.back();
        if (last.texture == texture && last.page == page && last.mode == mode && last.scissor == scissor_) return;
    }
    batches_.push_back({texture, page, mode, scissor_, vertices_.size()});
}

void UiRenderer::vertex(float x, float y, float u, float v, const std::uint8_t c[4]) {
    vertices_.push_back({x, y, u, v, c[0], c[1], c[2], c[3]});
}

// Two triangles; u0, v0 belong to the lower left corner. Pictures are stored top row first, so
// their callers pass v from 1 down to 0.
void UiRenderer::quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                      const std::uint8_t c[4]) {
    vertex(x0, y0, u0, v0, c);
    vertex(x1, y0, u1, v0, c);
    vertex(x1, y1, u1, v1, c);
    vertex(x0, y0, u0, v0, c);
    vertex(x1, y1, u1, v1, c);
    vertex(x0, y1, u0, v1, c);
}

void UiRenderer::rect(const eng::Rect& r, const eng::Color& color) {
    std::uint8_t c[4];
    premultiplied(color, c);
    use(white_, -1, Mode::Plain);
    quad(r.x, r.y, r.x + r.w, r.y + r.h, 0, 0, 1, 1, c);
}

// The part of the rectangle swept clockwise from twelve o'clock, as a fan.
void UiRenderer::radial(const eng::Rect& r, float fill, const std::uint8_t c[4]) {
    constexpr float kTau = 6.28318530718f;
    const float hw = r.w * 0.5f, hh = r.h * 0.5f;
    const float cx = r.x + hw, cy = r.y + hh;
    const float end = fill * kTau;
    const float corner = std::atan2(hw, hh);
    // The angles of the four corners, where the outline turns and the fan needs a point. In a
    // square they are 45, 135, 225 and 315 degrees, so a fill of 0.4 (144 degrees) gives triangles
    // ending at 45, 135 and 144.
    const float stops[] = {corner, kTau / 2 - corner, kTau / 2 + corner, kTau - corner};
    // Follows the ray from the centre to whichever side it meets first. Sine for x and cosine for
    // y make angle 0 point up and grow clockwise. A nearly zero component gets a huge distance
    // instead of a division, so the other side wins.
    const auto edgePoint = [&](float angle, float& x, float& y) {
        const float dx = std::sin(angle), dy = std::cos(angle);
        const float t = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e9f, std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e9f);
        x = cx + dx * t;
        y = cy + dy * t;
    };
    const auto uv = [&](float x, float y, float& u, float& v) {
        u = (x - r.x) / r.w;
        v = 1 - (y - r.y) / r.h;  // texture rows run from the top
    };
    float px, py;
    edgePoint(0, px, py);
    float angle = 0;
    for (int i = 0; i <= 4; ++i) {
        // Corners past the end are pulled back to it and then skipped as adding no angle; the
        // fifth round covers what is left after the last corner.
        const float next = i < 4 ? std::min(stops[i], end) : end;
        if (next <= angle) continue;
        float nx, ny;
        edgePoint(next, nx, ny);
        float u0, v0, u1, v1, uc, vc;
        uv(px, py, u0, v0);
        uv(nx, ny, u1, v1);
        uv(cx, cy, uc, vc);
        vertex(cx, cy, uc, vc, c);
        vertex(nx, ny, u1, v1, c);
        vertex(px, py, u0, v0, c);
        px = nx;
        py = ny;
        angle = next;
    }
}

void UiRenderer::image(const eng::Image& img, const eng::Rect& r) {
    const float fill = std::clamp(img.fill, 0.0f, 1.0f);
    if (fill <= 0 || r.w <= 0 || r.h <= 0) return;
    std::uint8_t c[4];
    premultiplied(img.color, c);
    if (c[3] == 0) return;
    // This may make the picture on the spot. With no sprite, or one that find() has no texture
    // for, the image is drawn as a flat rectangle of its colour.
    const SpriteTexture* tex = img.sprite.empty() ? nullptr : sprites_.find(img.sprite.path);
    if (tex) use(tex->texture, -1, Mode::Rgba);
    else use(white_, -1, Mode::Plain);
    // A picture with a shadow reaches past its rectangle by the shadow's room;
    // a fill still cuts at the share of the rectangle itself.
    const eng::Rect p = tex ? paddedRect(*tex, r) : r;
    switch (img.method()) {
        case eng::FillMethod::Horizontal: {
            // For r from 0 to 100 with padX 0.1, a fill of 0.25 cuts at x = 25; the quad starts at
            // -10, so u ends at 35 / 120 = 0.29. Only a full image shows the shadow's room on the
            // far side.
            const float x1 = fill >= 1 ? p.x + p.w : r.x + r.w * fill;
            quad(p.x, p.y, x1, p.y + p.h, 0, 1, (x1 - p.x) / p.w, 0, c);
            break;
        }
        case eng::FillMethod::Vertical: {
            // Fills from the bottom up, so v starts at 1, the picture's last row, and falls as the
            // cut rises.
            const float y1 = fill >= 1 ? p.y + p.h : r.y + r.h * fill;
            quad(p.x, p.y, p.x + p.w, y1, 0, 1, 1, 1 - (y1 - p.y) / p.h, c);
            break;
        }
        case eng::FillMethod::Radial:
            // A full circle needs no fan: one quad covers it with two triangles instead of five.
            if (fill >= 1) quad(p.x, p.y, p.x + p.w, p.y + p.h, 0, 1, 1, 0, c);
            else radial(p, fill, c);
            break;
    }
}

void UiRenderer::text(const std::string& text, const eng::Rect& r, float size, const eng::Color& color,
                      TextAlign align, bool bold, game::HanStyle han) {
    std::uint8_t c[4];
    premultiplied(color, c);
    if (c[3] == 0 || text.empty()) return;
    // The layout appends to its output, so the last caption's glyphs must go first.
    placed_.clear();
    layout_.layout(glyphs_, text, size, bold, han, r, align, true, placed_);
    for (const PlacedGlyph& g : placed_) {
        // The batch names the page and not a texture: glyphs added later in the frame may still
        // change the page, and end() asks for its texture once all are in.
        use(0, g.page, Mode::Coverage);
        quad(g.x0, g.y0, g.x1, g.y1, g.u0, g.v0, g.u1, g.v1, c);
    }
}

// The items hold pointers to scene objects, so lay out again after objects have been destroyed and
// before the items are next read.
void UiRenderer::layout(eng::Runtime& rt, int width, int height) { rt.ui.layout(rt.world, width, height, items_); }

// True only if a single enabled image, completely filled and with no transparency in colour or
// picture, spans the whole screen; several that cover it together do not count. Asking can make
// the sprite's texture.
bool UiRenderer::coversScreen(int width, int height) {
    for (const eng::UiItem& item : items_) {
        const auto* img = item.object->get<eng::Image>();
        const eng::Rect& r = item.rect;
        if (!img || !img->enabled() || img->fill < 1 || img->color.a < 1 || r.x > 0 || r.y > 0 || r.x + r.w < width ||
            r.y + r.h < height)
            continue;
        const SpriteTexture* tex = img->sprite.empty() ? nullptr : sprites_.find(img->sprite.path);
        if (img->sprite.empty() || (tex && tex->opaque)) return true;
    }
    return false;
}

namespace {

// Strict comparisons: rectangles that merely share an edge do not overlap.
bool overlaps(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

// Items are painted in the order layout() gave them, later ones on top, and an object's text goes
// over its own image.
void UiRenderer::drawCanvases(game::HanStyle han) {
    for (const eng::UiItem& item : items_) {
        const eng::GameObject& o = *item.object;
        // Wholly outside its list's frame: nothing of it would show.
        if (item.clipped && !overlaps(item.rect, item.clip)) continue;
        scissor_ = {};
        if (item.clipped) {
            const eng::Rect& clip = item.clip;
            // Both edges are rounded and the size is their difference, so neighbouring frames meet
            // without a gap: x = 10.4 and w = 20.2 give 10 to 31, a width of 21, where rounding
            // the width alone would give 20.
            const int x0 = static_cast<int>(std::lround(clip.x)), y0 = static_cast<int>(std::lround(clip.y));
            scissor_ = {true, x0, y0, static_cast<int>(std::lround(clip.x + clip.w)) - x0,
                        static_cast<int>(std::lround(clip.y + clip.h)) - y0};
        }
        if (const auto* img = o.get<eng::Image>(); img && img->enabled()) image(*img, item.rect);
        if (const auto* t = o.get<eng::Text>(); t && t->enabled())
            text(t->text, item.rect, t->fontSize * item.scale, t->color, TextLayout::alignOf(t->align), t->bold, han);
    }
    // Whatever is added after the canvases must not inherit the last item's clip.
    scissor_ = {};
}

// Draws the runtime's direct screen pictures in their own colours, skipping those without a
// texture or area. On a screen 720 high, y = 10 and h = 50 from the top become 660 from the
// bottom.
void UiRenderer::drawScreenDraws(const eng::Runtime& rt, int height) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    for (const eng::ScreenDraw& d : rt.screenDraws.items()) {
        const SpriteTexture* tex = sprites_.find(*d.sprite);
        if (!tex || d.w <= 0 || d.h <= 0) continue;
        use(tex->texture, -1, Mode::Rgba);
        // Counted from the top of the screen, drawn from the bottom.
        const eng::Rect r{static_cast<float>(d.x), static_cast<float>(height - d.y - d.h), static_cast<float>(d.w),
                          static_cast<float>(d.h)};
        const eng::Rect p = paddedRect(*tex, r);
        quad(p.x, p.y, p.x + p.w, p.y + p.h, 0, 1, 1, 0, white);
    }
}

}  // namespace fe
