/*
 * Draws one frame of the 3D scene with OpenGL ES 3. draw works out the eye, the view-projection
 * and six clipping planes; collect walks the active objects and addShape sorts what can be seen
 * into buckets by mesh, winding and pass, adding a ground shadow where one falls. The drawing
 * order matters: solid shapes, the sky behind them, the shadow blobs, and last the see-through
 * shapes. init must have built the programs and buffers before, and the eye, the planes and
 * pixelsPerUnit_ must be set before collect runs, as addShape reads them.
 */
#include "frontend/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/runtime.h"
#include "engine/scene3d/light.h"
#include "engine/scene3d/shape.h"
#include "frontend/sky_band.h"

namespace fe {
namespace {

using eng::Affine;
using eng::Vec3;

// The shape vertex shader. PLAIN builds the one for the plain shapes: their
// colour is the same over the whole face, so the lit colour is worked out
// here, where it is exact (light, highlight and self-lighting are all linear
// in it), and a pixel only interpolates it and adds the fog.
const char* kShapeVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aCol0;
layout(location = 3) in vec4 aCol1;
layout(location = 4) in vec4 aCol2;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aColor2;
layout(location = 7) in vec4 aPattern;
layout(location = 8) in vec4 aExtra;
layout(location = 9) in vec4 aSize;
uniform mat4 uViewProj;
uniform vec3 uSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
out float vDepth;
#ifdef PLAIN
out vec3 vLit;
flat out float vAlpha;
#else
out vec3 vLocal;
out vec3 vLight;
out vec3 vShine;
flat out vec3 vUnitNormal;
flat out vec3 vSize;
flat out vec4 vColor;
flat out vec4 vColor2;
flat out vec4 vPattern;
flat out vec4 vExtra;
#endif
void main() {
    mat3 lin = mat3(aCol0.xyz, aCol1.xyz, aCol2.xyz);
    vec3 world = lin * aPos + vec3(aCol0.w, aCol1.w, aCol2.w);
    vec3 toEye = uEye - world;
    // The cofactor matrix turns normals like the inverse transpose, without a division.
    mat3 cof = mat3(cross(aCol1.xyz, aCol2.xyz), cross(aCol2.xyz, aCol0.xyz), cross(aCol0.xyz, aCol1.xyz));
    vec3 n = normalize(cof * aNormal);
    // Light per vertex: the faces are flat and the sun is far, so it is exact but for the highlight.
    vec3 light = uAmbient * (0.8 + 0.2 * n.y) + uSunColor * max(dot(n, uSun), 0.0);
    float h = max(dot(n, normalize(uSun + normalize(toEye))), 0.0);
    float h2 = h * h, h4 = h2 * h2, h8 = h4 * h4;
    vec3 shine = uSunColor * (aExtra.y * h8 * h8);
#ifdef PLAIN
    vLit = mix(aColor.rgb * light + shine, aColor.rgb, aExtra.z);
    vAlpha = aColor.a;
#else
    vLight = light;
    vShine = shine;
    vLocal = aPos * aSize.xyz;
    vUnitNormal = aNormal;
    vSize = aSize.xyz;
    vColor = aColor;
    vColor2 = aColor2;
    vPattern = aPattern;
    vExtra = aExtra;
#endif
    gl_Position = uViewProj * vec4(world, 1.0);
    // The fog goes by the depth along the view, not the distance: the depth
    // is linear across a face, so a pixel gets it exactly from its corners
    // (the distance would have to be worked out per pixel, a vector and a
    // square root each). Where the fog lies, down the middle of the view,
    // the two differ by a few percent at most.
    vDepth = gl_Position.w;
}
)";

// The shape fragment shader. PATTERN=k builds the one for opaque shapes of
// pattern k only: software GL runs every branch of a shader for every pixel,
// so a shader with all the patterns makes a brick wall pay for the windows,
// the track and the cab too; with the kind a constant the compiler leaves
// the other patterns out (the plain shapes have a shader of their own, kPlainFs).
// CUTOUT builds one whose dashes leave holes: with PATTERN=3 for the dashed
// shapes (a shader that can discard must shade every pixel before the depth
// test, hidden ones too, so it holds nothing else), and with every pattern
// for the see-through shapes.
const char* kShaderHead = "#version 300 es\n";
const char* kCutoutDefine = "#define CUTOUT 1\n";
// The kind numbers tested here are the values of Pattern, which addShape passes along as a float.
// In cells, a repeat of 4 with a share of 0.5 shows colour2 from 1 to 3 in each stretch of 4. The
// fade to the average starts when a pixel spans a sixth of a repeat and is complete at half of
// one, where hard edges would shimmer. uFog.y is already one over the fog's depth, unlike in
// kShadowVs.
const char* kShapeFs = R"(precision highp float;
in float vDepth;
in vec3 vLocal;
in vec3 vLight;
in vec3 vShine;
flat in vec3 vUnitNormal;
flat in vec3 vSize;
flat in vec4 vColor;
flat in vec4 vColor2;
flat in vec4 vPattern;
flat in vec4 vExtra;
uniform vec3 uFogColor;
uniform vec2 uFog;  // where the fog starts, one over its depth
out vec4 oColor;

// How much of colour2 a pixel shows (0..1); far away a pattern fades to its average.
float cells(float coord, float repeat, float share) {
    float f = fract(coord / repeat);
    float m = abs(f - 0.5) < share * 0.5 ? 1.0 : 0.0;
    float blur = clamp(fwidth(coord / repeat) * 3.0 - 0.5, 0.0, 1.0);
    return mix(m, share, blur);
}

void main() {
#ifdef PATTERN
    const int kind = PATTERN;
#else
    int kind = int(vPattern.x + 0.5);
#endif
    float repeat = max(vPattern.y, 0.001);
    float share = vPattern.z;
    vec3 unit = vLocal / vSize;
    float h01 = unit.y + 0.5;
    bool inBand = h01 >= vPattern.w && h01 <= vExtra.x;
    bool side = abs(vUnitNormal.y) < 0.5;
    float along = abs(vUnitNormal.z) > 0.5 || !side ? vLocal.x : vLocal.z;
    float m = 0.0;
    float darken = 0.0, lamp = 0.0, roof = 0.0;
#ifdef CUTOUT
    if (kind == 3 && fract(vLocal.x / repeat) > share) discard;  // dashes along x
#endif
    if (kind == 1) {            // windows: a band of panes along the sides
        if (side && inBand) m = cells(along, repeat, share);
    } else if (kind == 2) {     // diagonal stripes
        if (inBand) m = cells(vLocal.x + vLocal.y + vLocal.z, repeat, share);
    } else if (kind == 4) {     // bricks on the sides: thin mortar lines in colour2
        if (side) {
            float row = floor(vLocal.y / (repeat * 0.5));
            float fx = fract(along / repeat + 0.5 * mod(row, 2.0));
            float fy = fract(vLocal.y / (repeat * 0.5));
            m = (fx < 0.05 * share || fy < 0.1 * share) ? 1.0 : 0.0;
            m = mix(m, 0.15 * share, clamp(fwidth(along / repeat) * 3.0 - 0.5, 0.0, 1.0));
        }
    } else if (kind == 5) {     // grid of windows on the sides
        if (side && inBand) m = cells(along, repeat, share) * cells(vLocal.y, repeat, share);
    } else if (kind == 6) {     // rings on the flat ends of a cylinder (coins)
        float r = length(unit.xz) * 2.0;
        if (!side && r >= vPattern.w && r <= vExtra.x) m = 1.0;
    } else if (kind == 7) {     // cross ties along x
        m = cells(vLocal.x, repeat, share);
    }
    if (kind == 8 && !side) {   // a track down each of three lanes: sleepers on ballast
        float spacing = max(vExtra.x, 1.0);
        float lane = clamp(floor(vLocal.z / spacing + 0.5), -1.0, 1.0);
        float d = abs(vLocal.z - lane * spacing);
        float edge = fwidth(vLocal.z);
        float inLane = 1.0 - smoothstep(vPattern.w - edge, vPattern.w + edge, d);
        m = inLane * max(0.3, cells(vLocal.x, repeat, share));
    } else if (kind == 9) {     // a vehicle: windows along the flanks, a cab at each end, a roof
        if (abs(vUnitNormal.z) > 0.5) {
            if (inBand) m = cells(vLocal.x, repeat, share);
            if (h01 < 0.1) darken = 0.7;                                         // the skirt
            else if (h01 < vPattern.w - 0.03 && h01 > vPattern.w - 0.09) darken = -0.45;  // a pale stripe
        } else if (abs(vUnitNormal.x) > 0.5) {
            float z = abs(unit.z);
            if (z < 0.4 && h01 >= vPattern.w && h01 <= vExtra.x + 0.06) m = 1.0;  // the windscreen
            vec2 light = vec2((z - 0.3) * vSize.z, (h01 - 0.2) * vSize.y);
            if (dot(light, light) < 0.005 * vSize.z * vSize.z) lamp = 1.0;         // the headlights
            if (h01 < 0.1) darken = 0.7;
        } else if (vUnitNormal.y > 0.5) {
            roof = 1.0;
        }
    }
    vec4 base = mix(vColor, vColor2, m);
    base.rgb = darken >= 0.0 ? base.rgb * (1.0 - darken) : mix(base.rgb, vec3(1.0), -darken);
    base.rgb = mix(base.rgb, vec3(0.6, 0.63, 0.66), roof * 0.75);
    vec3 lit = base.rgb * vLight + vShine * (kind == 1 || kind == 9 ? 0.5 + m : 1.0);
    lit = mix(lit, base.rgb, vExtra.z);
    lit = mix(lit, vec3(1.0, 0.96, 0.82), lamp);
    float fog = clamp((vDepth - uFog.x) * uFog.y, 0.0, 1.0);
    oColor = vec4(mix(lit, uFogColor, fog * fog * (3.0 - 2.0 * fog)), base.a);
}
)";

// The plain shapes' fragment shader: the colour lit at the corners, fogged.
const char* kPlainFs = R"(#version 300 es
precision highp float;
in float vDepth;
in vec3 vLit;
flat in float vAlpha;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 oColor;
void main() {
    float fog = clamp((vDepth - uFog.x) * uFog.y, 0.0, 1.0);
    oColor = vec4(mix(vLit, uFogColor, fog * fog * (3.0 - 2.0 * fog)), vAlpha);
}
)";

// One triangle reaching to 3 covers the whole screen, with no vertex buffer, as the corners come
// from gl_VertexID. Its depth of 1 equals the cleared depth, so with GL_LEQUAL the sky shows just
// where no shape was drawn.
const char* kSkyVs = R"(#version 300 es
const vec2 corners[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
uniform vec3 uForward;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec2 uTan;
out vec3 vDir;
void main() {
    vec2 p = corners[gl_VertexID];
    // The view ray is linear across the screen before it is normalised.
    vDir = uForward + p.x * uTan.x * uRight + p.y * uTan.y * uUp;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The sky's fragment shader. SKYLINE builds the one that adds the far roofs,
// drawn only on the rows of the screen they can reach (skylineRows); the
// rest of the sky, most of it, pays for no arc tangent and no sine.
const char* kSkyFs = R"(
precision highp float;
in vec3 vDir;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uSun;
uniform vec3 uSunColor;
uniform vec4 uSkyline;
out vec4 oColor;
void main() {
    vec3 dir = normalize(vDir);
    float e = dir.y;
    float up = clamp(e, 0.0, 1.0);
    vec3 c = mix(uHorizon, uZenith, up * (2.0 - up));
    c *= 1.0 - 0.12 * clamp(-e * 6.0, 0.0, 1.0);  // a little darker below the horizon
    // Far roofs in the haze: blocks of varying height round the horizon, in
    // the horizon's colour tinted, so the far end of the street fades into a city.
    // They reach 0.082 above the horizon at most (kSkylineTop).
#ifdef SKYLINE
    float width = fwidth(e);
    if (e >= -0.2 && e < 0.082 + width) {
        float a = atan(dir.z, dir.x) * 40.0;
        float block = floor(a), rise = fract(sin(block * 12.9898) * 43758.5453);
        float roofline = 0.012 + 0.05 * rise * rise + 0.02 * step(0.8, fract(a)) * step(0.6, rise);
        float city = 1.0 - smoothstep(roofline - width, roofline + width, e);
        c = mix(c, uHorizon * uSkyline.rgb, city * uSkyline.a * (1.0 - 0.5 * clamp(rise * 2.0 - 1.0, 0.0, 1.0)));
    }
#endif
    float s = max(dot(dir, uSun), 0.0);
    float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4;
    c += uSunColor * (s8 * s4 * 0.12 + smoothstep(0.9992, 0.9997, s) * 0.8);
    oColor = vec4(c, 1.0);
}
)";

// aA holds the blob's centre on the ground and its main direction, aB its two half lengths and its
// darkness, as addShape packs them. The quad lies at a height of 0.3. Here uFog is the fog's start
// and end, and the fog goes by distance.
const char* kShadowVs = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aA;
layout(location = 2) in vec4 aB;
uniform mat4 uViewProj;
uniform vec3 uEye;
uniform vec2 uFog;
out vec2 vCorner;
out float vDark;
void main() {
    vec2 u = aA.zw;
    vec2 w = vec2(-u.y, u.x);
    vec2 p = aA.xy + u * aB.x * aCorner.x + w * aB.y * aCorner.y;
    vec3 world = vec3(p.x, 0.3, p.y);
    vCorner = aCorner;
    // The fog at the corners: a blob is a few units across, the fog's change over it linear.
    float fog = clamp((length(uEye - world) - uFog.x) / max(uFog.y - uFog.x, 1.0), 0.0, 1.0);
    vDark = aB.z * (1.0 - fog);
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// The blob is at its full darkness up to a squared radius of 0.3 and gone at 1, so the quad's
// corners, at 2, stay clear and an ellipse is left. At 0.65 the darkness is half.
const char* kShadowFs = R"(#version 300 es
precision highp float;
in vec2 vCorner;
in float vDark;
out vec4 oColor;
void main() {
    float r2 = dot(vCorner, vCorner);
    oColor = vec4(0.0, 0.0, 0.0, vDark * (1.0 - smoothstep(0.3, 1.0, r2)));
}
)";

constexpr float kShadowReach = 2500;  // world units from the eye
// The far roofs' band of elevations (the sine of the angle above the horizon), as kSkyFs has it.
constexpr float kSkylineBottom = -0.2f, kSkylineTop = 0.082f;

float det3(const Affine& m) { return eng::dot(m.cx, eng::cross(m.cy, m.cz)); }

void setColor(float out[4], const eng::Color& c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

// The view-projection of a camera object: its local +x is forward, +y up, +z right.
Mat4 viewMatrix(const Affine& cam) {
    // The view looks down its own -z, so the third row is the forward axis negated: with the eye
    // at the origin looking along +x, a point at (10, 0, 0) gets z = -10.
    const Vec3 f = normalized(cam.cx), u = normalized(cam.cy), r = normalized(cam.cz);
    const Vec3 e = cam.t;
    Mat4 v;
    const Vec3 rows[3] = {r, u, f * -1.0f};
    // Mat4 is stored column by column, so row i, column c sits at m[c * 4 + i]. The last column
    // moves the eye to the origin. The bottom row is left as Mat4 sets it up.
    for (int i = 0; i < 3; ++i) {
        v.m[0 * 4 + i] = rows[i].x;
        v.m[1 * 4 + i] = rows[i].y;
        v.m[2 * 4 + i] = rows[i].z;
        v.m[3 * 4 + i] = -eng::dot(rows[i], e);
    }
    return v;
}

}  // namespace

SceneRenderer::~SceneRenderer() {
    for (Mesh& m : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (Bucket& b : buckets_) {
        glDeleteVertexArrays(1, &b.vao);
        glDeleteBuffers(1, &b.vbo);
    }
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteVertexArrays(1, &shadowVao_);
    glDeleteBuffers(1, &shadowQuad_);
    glDeleteBuffers(1, &shadowVbo_);
}

// Builds the programs first, then the buffers, and stops at the first program that fails, with the
// message in error. The slot in opaque_ is the pattern's number, and draw relies on that to pick
// the program from the pass.
bool SceneRenderer::init(std::string& error) {
    const std::string vs = std::string(kShaderHead) + kShapeVs;
    const std::string plainVs = std::string(kShaderHead) + "#define PLAIN 1\n" + kShapeVs;
    if (!opaque_[static_cast<int>(Pattern::Solid)].build("plain shape", plainVs.c_str(), kPlainFs, error)) return false;
    // Counts from 1, as 0 is Solid, built above with its own shaders. The number goes into the
    // source as PATTERN, so it must agree with the kinds in kShapeFs.
    for (int k = 1; k < kPatterns; ++k) {
        if (k == static_cast<int>(Pattern::Dashes)) continue;  // always cut out
        const std::string fs = std::string(kShaderHead) + "#define PATTERN " + std::to_string(k) + "\n" + kShapeFs;
        const std::string name = "shape of pattern " + std::to_string(k);
        if (!opaque_[k].build(name.c_str(), vs.c_str(), fs.c_str(), error)) return false;
    }
    const std::string dashedFs = std::string(kShaderHead) + kCutoutDefine + "#define PATTERN " +
                                 std::to_string(static_cast<int>(Pattern::Dashes)) + "\n" + kShapeFs;
    // No PATTERN here, so the shader reads the kind for each shape: see-through shapes of
    // different patterns share one program and one pass.
    const std::string seeThroughFs = std::string(kShaderHead) + kCutoutDefine + kShapeFs;
    if (!cutout_.build("dashed shape", vs.c_str(), dashedFs.c_str(), error) ||
        !seeThrough_.build("see-through shape", vs.c_str(), seeThroughFs.c_str(), error) ||
        !sky_.build("sky", kSkyVs, (std::string(kShaderHead) + kSkyFs).c_str(), error) ||
        !skyline_.build("sky with far roofs", kSkyVs,
                        (std::string(kShaderHead) + "#define SKYLINE 1\n" + kSkyFs).c_str(), error) ||
        !shadow_.build("shadow", kShadowVs, kShadowFs, error))
        return false;
    for (int k = 0; k < ShapeMeshes::kMeshes; ++k) {
        const MeshData data = ShapeMeshes::make(k);
        Mesh& m = meshes_[k];
        glGenBuffers(1, &m.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &m.ibo);
        m.indexCount = static_cast<GLsizei>(data.indices.size());
        for (int mirrored = 0; mirrored < 2; ++mirrored)
            for (int pass = 0; pass < kPasses; ++pass) {
                // A vertex array for each mesh, winding and pass: the mesh's buffers are shared,
                // the instance buffer is the bucket's own.
                Bucket& b = buckets_[bucketIndex(k, mirrored, pass)];
                b.items.reserve(64);
                glGenVertexArrays(1, &b.vao);
                glBindVertexArray(b.vao);
                glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
                glEnableVertexAttribArray(0);
                glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
                glEnableVertexAttribArray(1);
                glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                      reinterpret_cast<void*>(offsetof(MeshVertex, nx)));
                // The index buffer's binding is part of the vertex array, so it is made again for
                // each bucket, and after the array is bound.
                glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
                if (mirrored == 0 && pass == 0)  // the mesh's indices, once for its buckets
                    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                                 data.indices.data(), GL_STATIC_DRAW);
                glGenBuffers(1, &b.vbo);
                glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
                // Eight groups of four floats, 16 bytes each, fill locations 2 to 9, so Instance
                // must keep the order of kShapeVs: group 3 starts at byte 48 and feeds location 5,
                // aColor. The divisor of 1 moves on once a shape, not once a vertex.
                for (int a = 0; a < 8; ++a) {
                    glEnableVertexAttribArray(2 + a);
                    glVertexAttribPointer(2 + a, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                          reinterpret_cast<void*>(static_cast<std::size_t>(a) * 16));
                    glVertexAttribDivisor(2 + a, 1);
                }
            }
    }
    glGenVertexArrays(1, &skyVao_);

    glGenVertexArrays(1, &shadowVao_);
    glBindVertexArray(shadowVao_);
    const float corners[8] = {-1, -1, 1, -1, 1, 1, -1, 1};
    glGenBuffers(1, &shadowQuad_);
    glBindBuffer(GL_ARRAY_BUFFER, shadowQuad_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &shadowVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, shadowVbo_);
    for (int a = 0; a < 2; ++a) {
        glEnableVertexAttribArray(1 + a);
        glVertexAttribPointer(1 + a, 4, GL_FLOAT, GL_FALSE, sizeof(ShadowInstance),
                              reinterpret_cast<void*>(static_cast<std::size_t>(a) * 16));
        glVertexAttribDivisor(1 + a, 1);
    }
    glBindVertexArray(0);
    shadows_.reserve(256);
    return true;
}

// The planes point inwards and are normalised, so the sum is the centre's distance from a plane in
// world units. With a radius of 5, a centre 3 outside still counts as visible and one 6 outside
// does not. A sphere near a corner of the view may pass though no part of it shows.
bool SceneRenderer::visible(const float c[3], float radius) const {
    for (const auto& p : planes_)
        if (p[0] * c[0] + p[1] * c[1] + p[2] * c[2] + p[3] < -radius) return false;
    return true;
}

// Makes one instance of a shape and puts it in the bucket that matches how it must be drawn, and
// may add a shadow blob. shapePtr must point to an eng::Shape. A shape whose look is not drawn
// leaves neither.
void SceneRenderer::addShape(const Affine& world, const void* shapePtr, LookPalette& palette) {
    const auto& shape = *static_cast<const eng::Shape*>(shapePtr);
    ++stats_.shapes;
    Affine m;
    // The meshes are of unit size, so the axes carry the size, and their lengths are the shape's
    // size in the world.
    m.cx = world.cx * shape.size.x;
    m.cy = world.cy * shape.size.y;
    m.cz = world.cz * shape.size.z;
    m.t = world.point(shape.offset);
    const float sx = m.cx.length(), sy = m.cy.length(), sz = m.cz.length();
    if (sx <= 0 || sy <= 0 || sz <= 0) return;
    const float centre[3] = {m.t.x, m.t.y, m.t.z};
    // Half the diagonal of the box, so the sphere holds the shape whichever way it is turned: axes
    // of 3, 4 and 12 give 6.5.
    const float radius = 0.5f * std::sqrt(sx * sx + sy * sy + sz * sz);
    const Look* look = shape.look.empty() ? nullptr : palette.find(shape.look);
    if (look && !look->drawn) return;

    // A blob under shapes that stand on or above the road.
    const bool casts = shape.shadow && (!look || look->shadow);
    if (casts) {
        // The box's reach upwards is half the sum of what each axis adds, which holds for a tilted
        // shape as well.
        const float halfHeight = 0.5f * (std::abs(m.cx.y) + std::abs(m.cy.y) + std::abs(m.cz.y));
        const float bottom = m.t.y - halfHeight, top = m.t.y + halfHeight;
        if (top > 0.5f && bottom > -2.0f && bottom < 150.0f) {
            // The blob lies along the longer of the shape's x and z axes as seen from above. If
            // neither has a flat part, the x axis of the world serves, so the shader gets a real
            // direction.
            const float lx = std::hypot(m.cx.x, m.cx.z), lz = std::hypot(m.cz.x, m.cz.z);
            Vec3 u = lx >= lz ? Vec3{m.cx.x, 0, m.cx.z} : Vec3{m.cz.x, 0, m.cz.z};
            u = normalized(u);
            if (u.length() == 0) u = {1, 0, 0};
            // Must be the same perpendicular as w in kShadowVs, as rw is measured along it.
            const Vec3 w{-u.z, 0, u.x};
            const auto spread = [&](Vec3 dir) {
                return 0.5f * (std::abs(m.cx.x * dir.x + m.cx.z * dir.z) + std::abs(m.cy.x * dir.x + m.cy.z * dir.z) +
                               std::abs(m.cz.x * dir.x + m.cz.z * dir.z));
            };
            // A little wider than the shape, because the blob's edge fades out: a reach of 10
            // becomes 12.5.
            const float ru = spread(u) * 1.15f + 1, rw = spread(w) * 1.15f + 1;
            const float shadowCentre[3] = {m.t.x, 0, m.t.z};
            // Far away a blob is a few pixels of blended fill: it fades out by kShadowReach.
            const float far = eng::distance(Vec3{m.t.x, 0, m.t.z}, eye_) / kShadowReach;
            if (far < 1 && visible(shadowCentre, std::max(ru, rw))) {
                // Two fades multiplied: by height, gone at 150 above the ground, and by distance,
                // over the last quarter of kShadowReach. A bottom at 75 halves the darkness; so
                // does a distance of 2187.5, where far is 0.875.
                const float dark = shadowStrength_ * std::clamp(1 - std::max(bottom, 0.0f) / 150.0f, 0.0f, 1.0f) *
                                   std::min(1.0f, 4 * (1 - far));
                shadows_.push_back({{m.t.x, m.t.z, u.x, u.z}, {ru, rw, dark, 0}});
            }
        }
    }
    // Tested after the blob, because a shape out of view can still have its blob in view.
    if (!visible(centre, radius)) return;
    ++stats_.drawn;

    Instance in;
    const Vec3 cols[3] = {m.cx, m.cy, m.cz};
    const float t[3] = {m.t.x, m.t.y, m.t.z};
    for (int i = 0; i < 3; ++i) {
        in.col[i][0] = cols[i].x;
        in.col[i][1] = cols[i].y;
        in.col[i][2] = cols[i].z;
        in.col[i][3] = t[i];
    }
    eng::Color base = shape.color;
    // The look's colour replaces the shape's, but the shape's alpha still counts: 0.5 and 0.5 give
    // 0.25.
    if (look && look->hasColor) base = {look->color.r, look->color.g, look->color.b, look->color.a * shape.color.a};
    setColor(in.color, base);
    if (look) setColor(in.color2, look->color2);
    else setColor(in.color2, base);
    // Without a look the values stand for a plain surface: pattern 0, a band from 0 to 1, no
    // shine, no light of its own. The order is the one the shaders read: kind, repeat, share, band
    // start, then band end, shine, self-lighting.
    in.pattern[0] = look ? static_cast<float>(look->pattern) : 0;
    in.pattern[1] = look ? look->cell[0] : 1;
    in.pattern[2] = look ? look->cell[1] : 0;
    in.pattern[3] = look ? look->band[0] : 0;
    in.extra[0] = look ? look->band[1] : 1;
    in.extra[1] = look ? look->shine : 0;
    in.extra[2] = look ? look->emit : 0;
    // For sorting in drawPass and the mesh choice below; the shaders do not use it.
    in.extra[3] = eng::distance(m.t, eye_);
    in.size[0] = sx;
    in.size[1] = sy;
    in.size[2] = sz;
    in.size[3] = 0;
    // A see-through second colour counts only when a pattern can show it. An alpha a hair under 1
    // still passes as solid and stays out of the blended pass.
    const bool transparent = base.a < 0.999f || (look && look->color2.a < 0.999f && look->pattern != Pattern::Solid);
    // Transparency is decided first, so a see-through dashed shape goes to kTransparent, whose
    // program cuts the dashes as well. For the remaining patterns the pass is the pattern's own
    // number.
    const int pass = transparent                        ? kTransparent
                     : !look                            ? static_cast<int>(Pattern::Solid)
                     : look->pattern == Pattern::Dashes ? kCutout
                                                        : static_cast<int>(look->pattern);
    // Round shapes a few pixels across get the coarse mesh.
    int mesh = static_cast<int>(shape.kind());
    // Compares the radius on the screen with 14 pixels without dividing. With pixelsPerUnit_ at
    // 540, a radius of 5 gives 2700: at distance 200 the limit is 2800, so the coarse mesh is
    // used; at 100 it is 1400, so it is not. Distances under 1 count as 1.
    const bool small = radius * pixelsPerUnit_ < 14 * std::max(in.extra[3], 1.0f);
    if (small && shape.kind() == eng::ShapeKind::Cylinder) mesh = ShapeMeshes::kCoarseCylinder;
    if (small && shape.kind() == eng::ShapeKind::Sphere) mesh = ShapeMeshes::kCoarseSphere;
    // A mirrored shape has its triangles wound the other way, so it gets a bucket of its own and
    // drawPass can set the front face once for the whole bucket.
    buckets_[bucketIndex(mesh, det3(m) < 0, pass)].items.push_back(in);
}

// Goes through the tree depth first. A child that is not active is skipped together with what
// hangs below it. Lights are just counted, for the decision on shadows in draw.
void SceneRenderer::collect(const eng::GameObject& object, const Affine& world, LookPalette& palette) {
    for (const auto& c : object.components()) {
        if (const auto* shape = dynamic_cast<const eng::Shape*>(c.get()); shape && shape->enabled())
            addShape(world, shape, palette);
        else if (const auto* light = dynamic_cast<const eng::Light*>(c.get()); light && light->enabled())
            (light->shadows ? castingLights_ : quietLights_)++;
    }
    for (const eng::GameObject* child : object.children())
        if (child->activeInHierarchy()) collect(*child, child->worldMatrix(), palette);
}

void SceneRenderer::drawBucket(Bucket& b, int kind) {
    const std::size_t bytes = b.items.size() * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    // Grows to twice the need: 10 shapes make room for 20, so a few more next frame need no new
    // storage.
    if (bytes > b.capacity) {
        b.capacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), b.items.data());
    glBindVertexArray(b.vao);
    glDrawElementsInstanced(GL_TRIANGLES, meshes_[kind].indexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(b.items.size()));
    ++stats_.counts.drawCalls;
    ++stats_.counts.stateChanges;  // the instance buffer
    stats_.counts.vertices += static_cast<long long>(meshes_[kind].indexCount) * static_cast<long long>(b.items.size());
}

void SceneRenderer::drawShadows() {
    if (shadows_.empty()) return;
    const std::size_t bytes = shadows_.size() * sizeof(ShadowInstance);
    glBindBuffer(GL_ARRAY_BUFFER, shadowVbo_);
    // New storage is asked for on each draw, so the driver need not wait for a frame that still
    // reads the old one. The size keeps to the largest so far.
    shadowCapacity_ = std::max(shadowCapacity_, bytes);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shadowCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), shadows_.data());
    glBindVertexArray(shadowVao_);
    glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, static_cast<GLsizei>(shadows_.size()));
    ++stats_.counts.drawCalls;
    ++stats_.counts.stateChanges;
    stats_.counts.vertices += 4 * static_cast<long long>(shadows_.size());
}

// Needs the depth test on with GL_LEQUAL, and the solid shapes drawn already. Where the far roofs
// are in view the screen is cut into three strips, so the dearer program runs in the middle one
// alone.
void SceneRenderer::drawSky(const Affine& eye, const eng::Camera& camera, float fov, float aspect,
                            const Lighting& light, int width, int height) {
    const Vec3 f = normalized(eye.cx), u = normalized(eye.cy), r = normalized(eye.cz);
    // The angle is in degrees, and pi / 360 gives half of it in radians: 90 degrees gives a
    // tangent of 1.
    const float tanY = std::tan(fov * 3.14159265f / 360.0f);
    int low = 0, high = 0;
    if (light.skyline.a > 0) skylineRows(f, r, u, tanY * aspect, tanY, height, kSkylineBottom, kSkylineTop, low, high);
    const auto drawWith = [&](const GlProgram& p) {
        p.use();
        glUniform3f(p.uniform("uForward"), f.x, f.y, f.z);
        glUniform3f(p.uniform("uRight"), r.x, r.y, r.z);
        glUniform3f(p.uniform("uUp"), u.x, u.y, u.z);
        glUniform2f(p.uniform("uTan"), tanY * aspect, tanY);
        glUniform3f(p.uniform("uHorizon"), camera.background.r, camera.background.g, camera.background.b);
        glUniform3f(p.uniform("uZenith"), light.zenith.r, light.zenith.g, light.zenith.b);
        const Vec3 sun = normalized(light.sun);
        glUniform3f(p.uniform("uSun"), sun.x, sun.y, sun.z);
        glUniform3f(p.uniform("uSunColor"), light.sunColor.r, light.sunColor.g, light.sunColor.b);
        glUniform4f(p.uniform("uSkyline"), light.skyline.r, light.skyline.g, light.skyline.b, light.skyline.a);
        glBindVertexArray(skyVao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats_.counts.drawCalls;
        ++stats_.counts.stateChanges;  // its program
        stats_.counts.vertices += 3;
    };
    if (high <= low) {
        drawWith(sky_);
        return;
    }
    // The plain sky below and above the band, the roofs' program in it.
    glEnable(GL_SCISSOR_TEST);
    // With a height of 720 and a band from 300 to 420, the strips are rows 0 to 299, 420 to 719
    // and 300 to 419: they meet without overlapping.
    glScissor(0, 0, width, low);
    drawWith(sky_);
    glScissor(0, high, width, height - high);
    drawWith(sky_);
    glScissor(0, low, width, high - low);
    drawWith(skyline_);
    // glClear obeys the scissor too, so leaving it on would cut the next frame's clear.
    glDisable(GL_SCISSOR_TEST);
    stats_.counts.stateChanges += 4;  // the scissor
}

void SceneRenderer::setShapeUniforms(const GlProgram& p, const Mat4& viewProj, const Lighting& light,
                                     const eng::Camera& camera, float fogStart, float fogEnd) {
    p.use();
    ++stats_.counts.stateChanges;
    glUniformMatrix4fv(p.uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
    const Vec3 sun = normalized(light.sun);
    glUniform3f(p.uniform("uSun"), sun.x, sun.y, sun.z);
    glUniform3f(p.uniform("uSunColor"), light.sunColor.r, light.sunColor.g, light.sunColor.b);
    glUniform3f(p.uniform("uAmbient"), light.ambient.r, light.ambient.g, light.ambient.b);
    glUniform3f(p.uniform("uEye"), eye_.x, eye_.y, eye_.z);
    glUniform3f(p.uniform("uFogColor"), camera.background.r, camera.background.g, camera.background.b);
    // The shader multiplies by one over the fog's depth: with fog from 500 to 1500, a depth of
    // 1000 gives 0.5. The floor of 1 avoids a division by zero when start and end meet.
    glUniform2f(p.uniform("uFog"), fogStart, 1 / std::max(fogEnd - fogStart, 1.0f));
}

bool SceneRenderer::passEmpty(int pass) const {
    for (int k = 0; k < ShapeMeshes::kMeshes; ++k)
        for (int mirrored = 0; mirrored < 2; ++mirrored)
            if (!buckets_[bucketIndex(k, mirrored, pass)].items.empty()) return false;
    return true;
}

// Changes GL state when it differs from culling_ and mirrored_, so these must match what GL really
// has; draw sets both sides before the first pass. The winding matters just while culling, so
// without it a change is put off.
void SceneRenderer::setCulling(bool cull, bool mirrored) {
    if (cull != culling_) {
        if (cull) glEnable(GL_CULL_FACE);
        else glDisable(GL_CULL_FACE);
        culling_ = cull;
        ++stats_.counts.stateChanges;
    }
    if (cull && mirrored != mirrored_) {
        glFrontFace(mirrored ? GL_CW : GL_CCW);
        mirrored_ = mirrored;
        ++stats_.counts.stateChanges;
    }
}

// Sorts and draws the buckets of one pass; the order by distance holds within a bucket, and
// buckets follow each other by mesh and winding. Near to far saves shading, far to near lets
// see-through shapes blend over what lies behind. Meshes that are not closed are drawn from both
// sides, as their backs can be seen.
void SceneRenderer::drawPass(int pass, bool cull, bool farToNear) {
    for (int k = 0; k < ShapeMeshes::kMeshes; ++k)
        for (int mirrored = 0; mirrored < 2; ++mirrored) {
            Bucket& b = buckets_[bucketIndex(k, mirrored, pass)];
            if (b.items.empty()) continue;
            if (farToNear)
                std::sort(b.items.begin(), b.items.end(),
                          [](const Instance& x, const Instance& y) { return x.extra[3] > y.extra[3]; });
            else
                std::sort(b.items.begin(), b.items.end(),
                          [](const Instance& x, const Instance& y) { return x.extra[3] < y.extra[3]; });
            setCulling(cull && ShapeMeshes::closed(k), mirrored != 0);
            drawBucket(b, k);
        }
}

// A full frame leaves depth writes on, and blending, culling, depth test and scissor off, so
// whatever is drawn next starts from a known state.
void SceneRenderer::draw(eng::Runtime& rt, LookPalette& palette, int width, int height) {
    stats_ = {};
    glViewport(0, 0, width, height);
    eng::GameObject* camObject = rt.mainCamera();
    const eng::Camera* camera = camObject ? camObject->get<eng::Camera>() : nullptr;
    if (!camera || width <= 0 || height <= 0) {
        glClearColor(0.08f, 0.09f, 0.11f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const Lighting& light = palette.lighting();
    shadowStrength_ = light.shadowStrength;
    Affine eye = camera->eye(*camObject, width, height);
    // The shake moves the eye before the matrices and planes are made from it, so culling, sorting
    // and light agree with what is seen.
    eye.t = eye.t + rt.effects.shakeOffset();
    eye_ = eye.t;
    eyeMatrix_ = eye;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The perspective needs two different positive distances, so near is held above zero and far
    // at twice near or more.
    const float nearClip = std::max(camera->nearClip, 0.01f);
    const float farClip = std::max(camera->farClip, nearClip * 2);
    const float fov = camera->viewFov(width, height);
    const Mat4 viewProj = Mat4::perspective(fov, aspect, nearClip, farClip) * viewMatrix(eye);
    viewProj_ = viewProj;
    // How many pixels one unit covers at distance 1: a height of 1080 and 90 degrees give 540. The
    // clamp keeps the tangent finite and above zero.
    pixelsPerUnit_ = static_cast<float>(height) * 0.5f / std::tan(std::clamp(fov, 1.0f, 179.0f) * 3.14159265f / 360.0f);
    // Frustum planes from the rows of the view-projection (pointing inwards, normalised).
    const float* m = viewProj.m;
    const auto row = [m](int r, int c) { return m[c * 4 + r]; };
    // Planes come in pairs for x, y and z, the last row plus and minus one other: i = 0 and 1 are
    // left and right, 2 and 3 bottom and top, 4 and 5 near and far. Dividing by the normal's
    // length makes the sums in visible true distances.
    for (int i = 0; i < 6; ++i) {
        const int axis = i / 2;
        const float sign = (i % 2) ? -1.0f : 1.0f;
        float p[4];
        for (int c = 0; c < 4; ++c) p[c] = row(3, c) + sign * row(axis, c);
        const float l = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        for (int c = 0; c < 4; ++c) planes_[i][c] = l > 0 ? p[c] / l : p[c];
    }

    if (rt.render.version() != swapsVersion_) {
        palette.setSwaps(rt.render.lookSwaps());
        swapsVersion_ = rt.render.version();
    }
    for (Bucket& b : buckets_) b.items.clear();
    shadows_.clear();
    // Lights can come after shapes in the tree, so the blobs are gathered first and dropped after
    // the walk if the lights cast none.
    castingLights_ = quietLights_ = 0;
    for (const eng::GameObject* root : rt.world.roots())
        if (root->activeInHierarchy()) collect(*root, root->worldMatrix(), palette);
    // Lights that all cast no shadows: no blobs (a scene without lights keeps them).
    if (castingLights_ == 0 && quietLights_ > 0) shadows_.clear();

    glClearColor(camera->background.r, camera->background.g, camera->background.b, 1);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    // A far clip short of the fog's end squeezes the fog into the view, so the
    // course fades out before it is cut off.
    const float fogEnd = std::min(camera->fogEnd, farClip);
    // Start and end shrink by the same ratio: fog from 1000 to 4000 with a far clip at 2000
    // becomes 500 to 2000.
    const float fogStart =
        camera->fogEnd > farClip ? camera->fogStart * farClip / camera->fogEnd : std::min(camera->fogStart, fogEnd);
    // Solid shapes front to back, so hidden pixels fail the depth test before
    // they are shaded: each pattern by its own program, then the cut-out ones.
    culling_ = mirrored_ = false;
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    for (int pass = 0; pass < kPasses; ++pass) {
        // The see-through pass waits until the sky and the shadows are there to blend over.
        if (pass == kTransparent || passEmpty(pass)) continue;
        setShapeUniforms(pass == kCutout ? cutout_ : opaque_[pass], viewProj, light, *camera, fogStart, fogEnd);
        drawPass(pass, true, false);
    }
    setCulling(false, false);
    // setCulling leaves the winding alone when culling is off, so it is put back by hand here.
    glFrontFace(GL_CCW);
    mirrored_ = false;

    // The sky only where nothing was drawn.
    drawSky(eye, *camera, fov, aspect, light, width, height);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Blobs and see-through shapes are still tested against the solid ones but write no depth, so
    // they do not hide each other.
    glDepthMask(GL_FALSE);
    shadow_.use();
    stats_.counts.stateChanges += 2;  // the program, blending
    glUniformMatrix4fv(shadow_.uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
    glUniform3f(shadow_.uniform("uEye"), eye_.x, eye_.y, eye_.z);
    glUniform2f(shadow_.uniform("uFog"), fogStart, fogEnd);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the blobs a little towards the eye, so they do not flicker against a surface they lie
    // close to.
    glPolygonOffset(-1, -4);
    drawShadows();
    glDisable(GL_POLYGON_OFFSET_FILL);
    stats_.shadows = static_cast<int>(shadows_.size());

    // See-through shapes last, far to near, both sides.
    if (!passEmpty(kTransparent)) {
        setShapeUniforms(seeThrough_, viewProj, light, *camera, fogStart, fogEnd);
        drawPass(kTransparent, false, true);
    }
    // Depth writes must be on again before the next frame, since glClear leaves the depth buffer
    // alone while they are off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

}  // namespace fe
