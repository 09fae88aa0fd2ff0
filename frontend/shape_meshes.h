#pragma once
// The unit solids every Shape is drawn from, centred on the origin and one
// unit across, then scaled by the Shape's size:
//   box       -0.5..0.5 on each axis
//   cylinder  its axis along local y, diameter 1 across x and z
//   sphere    diameter 1
//   wedge     a ramp: flat bottom, rising along +x from the bottom at x=-0.5
//             to the top at x=+0.5, where a vertical face closes it
//   quad      flat in the local x-z plane (y = 0), facing +y, seen from both sides
#include <cstdint>
#include <vector>

#include "engine/scene3d/shape.h"

namespace fe {

struct MeshVertex {
    float x, y, z;
    float nx, ny, nz;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;  // counter-clockwise seen from outside
};

// Meshes by index: the five shape kinds in ShapeKind order, then coarser
// cylinder and sphere for shapes that are small on the screen.
class ShapeMeshes {
public:
    static constexpr int kKinds = 5;
    static constexpr int kCoarseCylinder = 5;
    static constexpr int kCoarseSphere = 6;
    static constexpr int kMeshes = 7;
    static MeshData make(int mesh);
    static bool closed(int mesh) { return mesh != static_cast<int>(eng::ShapeKind::Quad); }
};

}  // namespace fe
