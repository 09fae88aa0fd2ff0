#pragma once
// The sprite catalogue as textures: each `sprite` item of data/sprites is
// drawn by the rasteriser at start (at twice its size, so it stays sharp on
// large windows) and kept by path.
#include <map>
#include <string>
#include <unordered_map>

#include "engine/data/document.h"
#include "frontend/gl.h"

namespace fe {

class FontChain;

struct SpriteTexture {
    GLuint texture = 0;
    int width = 0, height = 0;  // the sprite's size in the description
};

class SpriteTextures {
public:
    static constexpr float kOversample = 2.0f;

    SpriteTextures() = default;
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    bool load(const std::map<std::string, eng::DataNode>& sprites, FontChain* fonts, eng::DataError& err);
    const SpriteTexture* find(const std::string& path) const {
        auto it = textures_.find(path);
        return it == textures_.end() ? nullptr : &it->second;
    }
    std::size_t size() const { return textures_.size(); }

private:
    std::unordered_map<std::string, SpriteTexture> textures_;
};

}  // namespace fe
