#pragma once
// The sprite catalogue as textures. Every description of data/sprites is
// read and checked at start, but a picture is only made when it is first
// drawn: from the sprite cache when an earlier start kept it, else drawn by
// the rasteriser (at twice its size, so it stays sharp on large windows)
// and kept. What the first screen does not show is made a picture at a time
// while the frame loop waits (makeNext), so a panel opened later finds its
// pictures ready.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/data/document.h"
#include "frontend/gl.h"
#include "frontend/sprite_cache.h"
#include "frontend/sprite_rasterizer.h"

namespace fe {

class FontChain;

struct SpriteTexture {
    GLuint texture = 0;
    int width = 0, height = 0;  // the sprite's size in the description
    float padX = 0, padY = 0;   // its shadow's room past each side, as shares of width and height
    bool opaque = false;        // no pixel lets anything behind show through
};

class SpriteTextures {
public:
    static constexpr float kOversample = 2.0f;

    // cacheFolder: where pictures are kept between starts; empty keeps none.
    explicit SpriteTextures(std::string cacheFolder = {}) : cache_(std::move(cacheFolder)) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // Reads and checks every description; false with a file:line error.
    bool load(const std::map<std::string, eng::DataNode>& sprites, FontChain* fonts, eng::DataError& err);
    // The texture of a sprite, made now if it is not yet; null for a path
    // the catalogue does not have (or a picture that cannot be drawn, said once).
    const SpriteTexture* find(const std::string& path);
    // Makes one picture not asked for yet; false when all are made.
    bool makeNext();

    std::size_t size() const { return sprites_.size(); }
    std::size_t made() const { return made_; }

private:
    struct Entry {
        SpriteSpec spec;
        std::uint64_t key = 0;
        SpriteTexture texture;
        bool tried = false;
    };
    void make(const std::string& path, Entry& e);
    void clear();

    SpriteCache cache_;
    std::unique_ptr<SpriteRasterizer> raster_;
    std::unordered_map<std::string, Entry> sprites_;
    std::map<std::string, Entry*> waiting_;  // not made yet, in path order
    std::size_t made_ = 0;
};

}  // namespace fe
