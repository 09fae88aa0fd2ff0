#pragma once
// Draws the scene as the world holds it: every enabled Shape of an active
// object with its object's world matrix, seen through the main camera (which
// looks along its object's local +x, local +y up). Sun and ambient light per
// pixel, a sky gradient from the camera background up to the palette's
// zenith, fog from the camera's fogStart to fogEnd (squeezed to end at its
// far clip when that comes first), and blob shadows on the road (y = 0)
// under shapes that cast them, while a Light of the scene casts shadows (or
// the scene has none). The game's look swaps (rt.render) go to the palette.
// Shapes are batched by kind: one instanced draw per kind and pass, a pass
// per pattern, each drawn by a program that holds only that pattern.
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "frontend/draw_counts.h"
#include "frontend/gl.h"
#include "frontend/gl_program.h"
#include "frontend/look_palette.h"
#include "frontend/shape_meshes.h"

namespace eng {
class Runtime;
class GameObject;
class Camera;
}  // namespace eng

namespace fe {

struct SceneStats {
    int shapes = 0;  // enabled shapes of active objects
    int drawn = 0;   // of them inside the view
    int shadows = 0;
    DrawCounts counts;
};

class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool init(std::string& error);
    // Draws into the bound framebuffer of w x h pixels (colour and depth are cleared).
    void draw(eng::Runtime& rt, LookPalette& palette, int width, int height);
    const SceneStats& stats() const { return stats_; }
    // The eye (shaken by rt.effects) and view-projection of the last draw, for the effects drawn over it.
    const eng::Affine& eye() const { return eyeMatrix_; }
    const Mat4& viewProj() const { return viewProj_; }

private:
    struct Instance {
        float col[3][4];  // linear part by columns, translation in w
        float color[4];
        float color2[4];
        float pattern[4];  // kind, cell repeat, cell share, band low
        float extra[4];    // band high, shine, emit, distance to the eye (for sorting)
        float size[4];     // world length of the local axes
    };
    struct ShadowInstance {
        float a[4];  // centre x, centre z, major axis direction x, z
        float b[4];  // half lengths along and across it, darkness
    };
    struct Bucket {
        GLuint vao = 0, vbo = 0;
        std::size_t capacity = 0;
        std::vector<Instance> items;
    };
    struct Mesh {
        GLuint vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
    };
    // Passes: the opaque shapes of each pattern (pass k holds pattern k, 0 the
    // plain shapes; none are opaque dashes), shapes with holes in their
    // pattern, see-through shapes.
    static constexpr int kPatterns = 10;
    enum Pass { kCutout = kPatterns, kTransparent, kPasses };
    // Buckets by shape kind, mirrored (negative scale turns the winding) and pass.
    static int bucketIndex(int kind, bool mirrored, int pass) {
        return (kind * 2 + (mirrored ? 1 : 0)) * kPasses + pass;
    }
    static constexpr int kBuckets = ShapeMeshes::kMeshes * 2 * kPasses;

    void collect(const eng::GameObject& object, const eng::Affine& world, LookPalette& palette);
    void addShape(const eng::Affine& world, const void* shape, LookPalette& palette);
    bool visible(const float centre[3], float radius) const;
    void drawBucket(Bucket& b, int kind);
    void drawShadows();
    void drawSky(const eng::Affine& eye, const eng::Camera& camera, float fov, float aspect, const Lighting& light,
                 int width, int height);
    void drawPass(int pass, bool cull, bool farToNear);
    bool passEmpty(int pass) const;
    void setCulling(bool cull, bool mirrored);  // changes only what differs, counted
    void setShapeUniforms(const GlProgram& p, const Mat4& viewProj, const Lighting& light, const eng::Camera& camera,
                          float fogStart, float fogEnd);

    std::array<GlProgram, kPatterns> opaque_;  // by pattern; the dashes' stays unbuilt (always cut out)
    GlProgram cutout_, seeThrough_, sky_, skyline_, shadow_;
    std::array<Mesh, ShapeMeshes::kMeshes> meshes_{};
    std::array<Bucket, kBuckets> buckets_{};
    GLuint skyVao_ = 0;
    GLuint shadowVao_ = 0, shadowQuad_ = 0, shadowVbo_ = 0;
    std::size_t shadowCapacity_ = 0;
    std::vector<ShadowInstance> shadows_;
    float planes_[6][4] = {};
    eng::Vec3 eye_{};
    eng::Affine eyeMatrix_{};
    Mat4 viewProj_{};
    float shadowStrength_ = 0.45f;
    float pixelsPerUnit_ = 1;                  // on the screen, of a unit at distance 1
    int castingLights_ = 0, quietLights_ = 0;  // active Lights seen this frame, with and without shadows
    bool culling_ = false, mirrored_ = false;  // the cull state last set
    int swapsVersion_ = 0;                     // of the look swaps last given to the palette
    SceneStats stats_;
};

}  // namespace fe
