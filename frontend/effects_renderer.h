#pragma once
// Draws what rt.effects holds over the 3D view, before the canvases: the
// particles as soft round quads facing the eye (depth-tested against the
// scene, not writing depth), speed lines streaking in from the screen's
// edges, and the white flash over the whole view. One small program, one
// buffer sized once for the pool's bound: a frame allocates nothing.
#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/fx/particle_pool.h"
#include "frontend/draw_counts.h"
#include "frontend/gl.h"
#include "frontend/gl_program.h"

namespace eng {
class Effects;
}

namespace fe {

class EffectsRenderer {
public:
    EffectsRenderer() = default;
    ~EffectsRenderer();
    EffectsRenderer(const EffectsRenderer&) = delete;
    EffectsRenderer& operator=(const EffectsRenderer&) = delete;

    bool init(std::string& error);
    // `eye` and `viewProj` are the scene renderer's of this frame; `time` animates the speed lines.
    void draw(const eng::Effects& fx, const eng::Affine& eye, const Mat4& viewProj, double time);
    const DrawCounts& counts() const { return counts_; }

    static constexpr int kSpeedLines = 36;

private:
    struct Vertex {
        float x, y, z;
        float u, v;  // -1..1 across a particle, 0 for the flat effects
        float r, g, b, a;
    };
    static constexpr std::size_t kMaxVertices = (eng::ParticlePool::kCapacity + kSpeedLines + 1) * 6;

    void quad(const eng::Vec3 corners[4], const eng::Color& c, bool round);
    void submit(const Mat4& mvp, bool depthTested);
    void addParticles(const eng::Effects& fx, const eng::Affine& eye);
    void addSpeedLines(float level, double time);

    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    std::array<Vertex, kMaxVertices> vertices_{};
    std::size_t used_ = 0;
    DrawCounts counts_;
};

}  // namespace fe
