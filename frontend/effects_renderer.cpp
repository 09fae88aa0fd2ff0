/*
 * Gathers particles, speed lines and the flash as quads in a CPU vertex array and sends them to
 * OpenGL in at most two draw calls a frame. In draw() the quads of a pass pile up in vertices_,
 * then submit() uploads and draws the first used_ of them and sets used_ back to zero. The first
 * pass is in world space with the depth test, the second in clip space without it. init() has to
 * succeed before draw(), with the GL context current.
 */
#include "frontend/effects_renderer.h"

#include <cmath>
#include <cstddef>

#include "engine/fx/effects.h"

namespace fe {
namespace {

using eng::Vec3;

const char* kFxVs = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

// Full strength reaches to 0.45 of the radius and falls to nothing at 1, so the corners of a
// particle's quad, at a uv length of about 1.41, do not show.
const char* kFxFs = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    // A particle is a soft dot; the flat effects have uv 0 and keep their colour.
    float fade = 1.0 - smoothstep(0.45, 1.0, length(vUv));
    fragColor = vec4(vColor.rgb, vColor.a * fade);
}
)";

// A fixed scatter of the lines around the screen, the same every frame.
float hashed(int i, int salt) {
    // The unsigned product wraps; its top 24 bits, which a float holds exactly, are divided by
    // 2^24, so the result is at least 0 and below 1.
    const unsigned h = static_cast<unsigned>(i * 7919 + salt * 104729) * 2654435761u;
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

EffectsRenderer::~EffectsRenderer() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
}

bool EffectsRenderer::init(std::string& error) {
    if (!program_.build("effects", kFxVs, kFxFs, error)) return false;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    // The attribute pointers below record the buffer bound at that moment, so this has to come
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof vertices_), nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
    return true;
}

void EffectsRenderer::quad(const Vec3 corners[4], const eng::Color& c, bool round) {
    // A quad that does not fit is dropped whole, which keeps used_ a multiple of six and the
    // writes inside the array.
    if (used_ + 6 > kMaxVertices) return;
    static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
    static constexpr float kUv[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int k : kOrder) {
        const Vec3& p = corners[k];
        const float u = round ? kUv[k][0] : 0, v = round ? kUv[k][1] : 0;
        vertices_[used_++] = {p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a};
    }
}

void EffectsRenderer::submit(const Mat4& mvp, bool depthTested) {
    if (used_ == 0) return;
    program_.use();
    glUniformMatrix4fv(program_.uniform("uMvp"), 1, GL_FALSE, mvp.m);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(used_ * sizeof(Vertex)), vertices_.data());
    if (depthTested) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
    // Without depth writes the particles cannot cut holes in each other. The mask goes back on
    // after the draw because clearing the depth buffer obeys it too.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(used_));
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++counts_.drawCalls;
    counts_.stateChanges += 3;  // the program, the buffer, the depth test
    counts_.vertices += static_cast<long long>(used_);
    used_ = 0;
}

void EffectsRenderer::addParticles(const eng::Effects& fx, const eng::Affine& eye) {
    // The camera looks along its local +x with +y up, so +z is to the right.
    const Vec3 right = normalized(eye.cz), up = normalized(eye.cy);
    const eng::ParticlePool& pool = fx.particles;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const eng::Particle& p = pool[i];
        // left runs from 1 at birth to 0 at the end of a life, which must not be zero. A particle
        // of size 0.4 starts with a half side of 0.2 and ends with 0.1, while its alpha falls to
        // nothing.
        const float left = 1 - p.age / p.life;
        const float h = p.size * (0.5f + 0.5f * left) * 0.5f;
        const Vec3 r = right * h, u = up * h;
        const Vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u};
        quad(corners, {p.color.r, p.color.g, p.color.b, p.color.a * left}, true);
    }
}

void EffectsRenderer::addSpeedLines(float level, double time) {
    // Thin wedges pointing at the middle of the screen, from beyond its edge
    // to a little way in; each flickers on its own beat.
    for (int i = 0; i < kSpeedLines; ++i) {
        const float angle = (static_cast<float>(i) + hashed(i, 1)) * 6.2831853f / kSpeedLines;
        const float beat = static_cast<float>(std::fmod(time * (2.5 + hashed(i, 2) * 2.0) + hashed(i, 3), 1.0));
        // As beat goes from 0 to 1 the tip moves out from 0.62 to 0.92 and the line's alpha
        // halves. The screen's sides lie at 1.
        const float inner = 0.62f + 0.3f * beat;
        const float outer = inner + 0.35f + 0.3f * hashed(i, 4);
        const float width = 0.005f + 0.008f * hashed(i, 5);
        const float cx = std::cos(angle), cy = std::sin(angle);
        const Vec3 along{cx, cy, 0}, across{-cy * width, cx * width, 0};
        const Vec3 a = along * inner, b = along * outer;
        // The tip is given twice, so the quad's second triangle has no area and a wedge is left.
        const Vec3 corners[4] = {a, b - across, b + across, a};
        quad(corners, {1, 1, 1, level * 0.55f * (1 - beat * 0.5f)}, false);
    }
}

void EffectsRenderer::draw(const eng::Effects& fx, const eng::Affine& eye, const Mat4& viewProj, double time) {
    counts_ = {};
    used_ = 0;
    addParticles(fx, eye);
    // The particles must go out before flat quads are added, since one submit() has one matrix and
    // one depth setting for all it draws.
    submit(viewProj, true);
    const Mat4 screen;  // the flat effects are given in clip space
    if (fx.speedLines() > 0) addSpeedLines(fx.speedLines(), time);
    if (const float a = fx.flashAlpha(); a > 0) {
        const Vec3 corners[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        quad(corners, {1, 1, 1, a}, false);
    }
    submit(screen, false);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace fe
