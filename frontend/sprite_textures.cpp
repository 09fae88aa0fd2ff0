#include "frontend/sprite_textures.h"

#include "frontend/sprite_rasterizer.h"

namespace fe {

SpriteTextures::~SpriteTextures() {
    for (auto& [path, t] : textures_) glDeleteTextures(1, &t.texture);
}

bool SpriteTextures::load(const std::map<std::string, eng::DataNode>& sprites, FontChain* fonts, eng::DataError& err) {
    SpriteRasterizer raster(fonts);
    Bitmap picture;
    for (const auto& [path, node] : sprites) {
        if (!raster.draw(node, kOversample, picture, err)) return false;
        // Premultiplied, so filtering at transparent edges never darkens them.
        for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
            const unsigned a = picture.pixels[i + 3];
            for (int c = 0; c < 3; ++c) picture.pixels[i + c] = static_cast<std::uint8_t>((picture.pixels[i + c] * a + 127) / 255);
        }
        SpriteTexture t;
        t.width = static_cast<int>(picture.width / kOversample + 0.5f);
        t.height = static_cast<int>(picture.height / kOversample + 0.5f);
        glGenTextures(1, &t.texture);
        glBindTexture(GL_TEXTURE_2D, t.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        textures_[path] = t;
    }
    return true;
}

}  // namespace fe
