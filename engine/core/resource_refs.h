#pragma once
// Field types that name resources by path. The loader checks that the path
// exists when the scene data is read.
#include <string>

#include "engine/core/object_ref.h"

namespace eng {

// A template object that can be copied into the world (a prefab).
struct PrefabRef {
    std::string path;
    ObjRef proto;
    explicit operator bool() const { return static_cast<bool>(proto); }
};

// A sound clip by resource path ("coso/co1").
struct SoundRef {
    std::string path;
    bool empty() const { return path.empty(); }
    friend bool operator==(const SoundRef&, const SoundRef&) = default;
};

// A picture by resource path ("textures/pause/check1").
struct SpriteRef {
    std::string path;
    bool empty() const { return path.empty(); }
    friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};

}  // namespace eng
