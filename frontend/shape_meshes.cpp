/*
 * Builds the vertex and index lists of the unit solids. ShapeMeshes::make() picks a generator by
 * mesh index; the generator fills a local Builder, which appends vertices with their normals,
 * joins them into triangles by index, and hands back its mesh. A corner is repeated for each
 * normal it needs, so edges between flat faces stay sharp while curved sides shade smoothly.
 * Indices are 16 bits wide, so a mesh can address at most 65536 vertices.
 */
#include "frontend/shape_meshes.h"

#include <cmath>

namespace fe {
namespace {

using eng::kPi;

// Vertices must be added before a triangle names them: vertex() returns the index that triangle()
// then reads positions and normals by.
struct Builder {
    MeshData mesh;

    std::uint16_t vertex(float x, float y, float z, float nx, float ny, float nz) {
        mesh.vertices.push_back({x, y, z, nx, ny, nz});
        return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
    }
    // A triangle, turned so it faces along its vertices' normal.
    void triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        // These references stay valid because only the index list grows below, not the vertex
        // list.
        const MeshVertex &A = mesh.vertices[a], &B = mesh.vertices[b], &C = mesh.vertices[c];
        const float ux = B.x - A.x, uy = B.y - A.y, uz = B.z - A.z;
        const float vx = C.x - A.x, vy = C.y - A.y, vz = C.z - A.z;
        const float cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
        // Only the sign counts: the cross product of two edges against the sum of the three
        // normals, which also works on curved surfaces where the normals differ.
        const float facing = cx * (A.nx + B.nx + C.nx) + cy * (A.ny + B.ny + C.ny) + cz * (A.nz + B.nz + C.nz);
        // Swapping the last two corners reverses the winding, so callers may pass corners in
        // either order. Both cylinder caps use the same order, and the top one is swapped here.
        mesh.indices.insert(mesh.indices.end(), {a, facing >= 0 ? b : c, facing >= 0 ? c : b});
    }
    // A flat face of four corners in order around it.
    void face(const float (&p)[4][3], float nx, float ny, float nz) {
        // The corners must go round the face, since it is split along the diagonal from corner 0
        // to corner 2.
        std::uint16_t v[4];
        for (int i = 0; i < 4; ++i) v[i] = vertex(p[i][0], p[i][1], p[i][2], nx, ny, nz);
        triangle(v[0], v[1], v[2]);
        triangle(v[0], v[2], v[3]);
    }
};

MeshData box() {
    Builder b;
    const float h = 0.5f;
    b.face({{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}, 1, 0, 0);
    b.face({{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}}, -1, 0, 0);
    b.face({{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}}, 0, 1, 0);
    b.face({{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}}, 0, -1, 0);
    b.face({{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}}, 0, 0, 1);
    b.face({{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}}, 0, 0, -1);
    return b.mesh;
}

MeshData cylinder(int n) {
    Builder b;
    // The first column is repeated at i == n, so every side segment can index its right neighbour
    // without wrapping: 16 segments make 17 columns, 34 vertices.
    for (int i = 0; i <= n; ++i) {  // side, smooth
        const float a = 2 * kPi * i / n, c = std::cos(a), s = std::sin(a);
        b.vertex(0.5f * c, -0.5f, 0.5f * s, c, 0, s);
        b.vertex(0.5f * c, 0.5f, 0.5f * s, c, 0, s);
    }
    for (int i = 0; i < n; ++i) {
        // Column i holds its bottom vertex at 2i and its top one at 2i + 1, so k + 2 and k + 3
        // belong to the next column.
        const auto k = static_cast<std::uint16_t>(2 * i);
        b.triangle(k, static_cast<std::uint16_t>(k + 1), static_cast<std::uint16_t>(k + 2));
        b.triangle(static_cast<std::uint16_t>(k + 1), static_cast<std::uint16_t>(k + 3), static_cast<std::uint16_t>(k + 2));
    }
    for (float y : {-0.5f, 0.5f}) {  // caps, flat
        const float ny = y > 0 ? 1.0f : -1.0f;
        // The rim is added again with the cap's own normal; sharing the side's vertices would
        // shade the edge round.
        const std::uint16_t centre = b.vertex(0, y, 0, 0, ny, 0);
        const auto first = static_cast<std::uint16_t>(b.mesh.vertices.size());
        for (int i = 0; i <= n; ++i) {
            const float a = 2 * kPi * i / n;
            b.vertex(0.5f * std::cos(a), y, 0.5f * std::sin(a), 0, ny, 0);
        }
        for (int i = 0; i < n; ++i)
            b.triangle(centre, static_cast<std::uint16_t>(first + i), static_cast<std::uint16_t>(first + i + 1));
    }
    return b.mesh;
}

MeshData sphere(int rings, int segments) {
    Builder b;
    for (int r = 0; r <= rings; ++r) {
        const float phi = kPi * r / rings;
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2 * kPi * s / segments;
            const float x = std::sin(phi) * std::cos(theta), y = std::cos(phi), z = std::sin(phi) * std::sin(theta);
            b.vertex(0.5f * x, 0.5f * y, 0.5f * z, x, y, z);
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const auto a = static_cast<std::uint16_t>(r * (segments + 1) + s);
            const auto c = static_cast<std::uint16_t>(a + segments + 1);
            // At the poles a whole row falls on one point, so the triangle with two corners there
            // is left out. sphere(9, 16) makes 2 * 16 * 8 = 256 triangles.
            if (r > 0) b.triangle(a, c, static_cast<std::uint16_t>(a + 1));
            if (r < rings - 1) b.triangle(static_cast<std::uint16_t>(a + 1), c, static_cast<std::uint16_t>(c + 1));
        }
    return b.mesh;
}

MeshData wedge() {
    Builder b;
    const float h = 0.5f;
    const float slope = 1 / std::sqrt(2.0f);
    b.face({{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}}, 0, -1, 0);           // bottom
    b.face({{-h, -h, -h}, {-h, -h, h}, {h, h, h}, {h, h, -h}}, -slope, slope, 0);     // the ramp
    b.face({{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}, 1, 0, 0);                // back
    for (float z : {-h, h}) {                                                          // sides
        const float nz = z > 0 ? 1.0f : -1.0f;
        // The three vertex() calls may run in any order; that changes only the numbering, as
        // triangle() settles the winding.
        b.triangle(b.vertex(-h, -h, z, 0, 0, nz), b.vertex(h, -h, z, 0, 0, nz), b.vertex(h, h, z, 0, 0, nz));
    }
    return b.mesh;
}

MeshData quad() {
    Builder b;
    const float h = 0.5f;
    b.face({{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}}, 0, 1, 0);
    return b.mesh;
}

}  // namespace

MeshData ShapeMeshes::make(int mesh) {
    // The coarse versions save triangles: 32 against 64 for the cylinder, 64 against 256 for the
    // sphere. An index without a case gives the box.
    switch (mesh) {
        case static_cast<int>(eng::ShapeKind::Cylinder): return cylinder(16);
        case static_cast<int>(eng::ShapeKind::Sphere): return sphere(9, 16);
        case static_cast<int>(eng::ShapeKind::Wedge): return wedge();
        case static_cast<int>(eng::ShapeKind::Quad): return quad();
        case kCoarseCylinder: return cylinder(8);
        case kCoarseSphere: return sphere(5, 8);
        default: return box();
    }
}

}  // namespace fe
