#pragma once
// What a renderer handed the driver in one frame, for --stats and the F10
// overlay: draw calls, vertices (instances times the mesh's), and state
// changes (programs, textures and blend or cull switches, buffer uploads).
namespace fe {

struct DrawCounts {
    int drawCalls = 0;
    long long vertices = 0;
    int stateChanges = 0;

    DrawCounts& operator+=(const DrawCounts& o) {
        drawCalls += o.drawCalls;
        vertices += o.vertices;
        stateChanges += o.stateChanges;
        return *this;
    }
};

}  // namespace fe
