/*
 * Keeps a catalogue of checked sprite descriptions and turns each into a mipmapped GL texture the
 * first time it is wanted. load() fills the catalogue and the waiting list; find() and makeNext()
 * both lead to make(), which takes the picture from the cache or paints, premultiplies and stores
 * it, and then uploads it. An entry is tried once per load, whether or not a picture came of it.
 * Textures are made and deleted here directly, so the GL context must be current for find(),
 * makeNext(), load() and the destructor.
 */
#include "frontend/sprite_textures.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "frontend/font_chain.h"

namespace fe {
namespace {

// Premultiplied, so filtering at transparent edges never darkens them.
void premultiply(Bitmap& picture) {
    // Adding 127 rounds to nearest: colour 100 at alpha 130 is 13000 / 255 = 50.98 and becomes 51,
    // where plain division would give 50.
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        const unsigned a = picture.pixels[i + 3];
        for (int c = 0; c < 3; ++c) picture.pixels[i + c] = static_cast<std::uint8_t>((picture.pixels[i + c] * a + 127) / 255);
    }
}

// The next smaller mipmap level: each pixel the mean of the 2x2 below it
// (premultiplied, so edges blend right), rounded to nearest.
Bitmap halved(const Bitmap& b) {
    Bitmap out;
    out.resize(std::max(1, b.width / 2), std::max(1, b.height / 2));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // The clamp matters once a side is down to 1: 2 * 0 + 1 would be past the edge, so
            // that one row or column is counted twice. An odd side above 1 loses its last row or
            // column instead, 5 becoming 2.
            const int x0 = std::min(2 * x, b.width - 1), x1 = std::min(2 * x + 1, b.width - 1);
            const int y0 = std::min(2 * y, b.height - 1), y1 = std::min(2 * y + 1, b.height - 1);
            const std::uint8_t *a = b.at(x0, y0), *c = b.at(x1, y0), *d = b.at(x0, y1), *e = b.at(x1, y1);
            std::uint8_t* o = out.at(x, y);
            for (int k = 0; k < 4; ++k) o[k] = static_cast<std::uint8_t>((a[k] + c[k] + d[k] + e[k] + 2) / 4);
        }
    return out;
}

GLuint upload(const Bitmap& picture) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    // The smaller levels made here: a driver that draws them (software GL
    // blits with a shader it must first compile) takes far longer at start.
    Bitmap level = picture;
    // Goes down to 1x1 (5x3, 2x1, 1x1), since the mipmap filter set below needs the full chain:
    // with a level absent the texture would be incomplete.
    for (int n = 1; level.width > 1 || level.height > 1; ++n) {
        level = halved(level);
        glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

SpriteTextures::~SpriteTextures() { clear(); }

// The waiting list points into sprites_, so the two are emptied together.
void SpriteTextures::clear() {
    for (auto& [path, e] : sprites_)
        if (e.texture.texture) glDeleteTextures(1, &e.texture.texture);
    sprites_.clear();
    waiting_.clear();
    made_ = 0;
}

bool SpriteTextures::load(const std::map<std::string, eng::DataNode>& sprites, FontChain* fonts, eng::DataError& err) {
    clear();  // another game's catalogue, or this one read again
    raster_ = std::make_unique<SpriteRasterizer>(fonts);
    const std::string fontFiles = fonts ? fonts->fingerprint() : std::string();
    for (const auto& [path, node] : sprites) {
        Entry e;
        if (!readSpriteSpec(node, fonts, e.spec, err)) return false;
        // The fonts' fingerprint goes into the key only for a sprite with text, so other fonts
        // leave the keys of wordless pictures as they were.
        e.key = SpriteCache::keyOf(node, kOversample, e.spec.text.empty() ? std::string() : fontFiles);
        e.texture.width = static_cast<int>(e.spec.width(kOversample) / kOversample + 0.5f);
        e.texture.height = static_cast<int>(e.spec.height(kOversample) / kOversample + 0.5f);
        // Both numbers are in oversampled pixels, so the share holds at any drawn size: a pad of 8
        // on a width of 80 gives 0.1.
        const float pad = static_cast<float>(e.spec.pad(kOversample));
        e.texture.padX = pad / static_cast<float>(e.spec.width(kOversample));
        e.texture.padY = pad / static_cast<float>(e.spec.height(kOversample));
        sprites_[path] = std::move(e);
    }
    // Pointers to unordered_map elements outlive rehashing, so these hold until clear(). A load
    // that failed above leaves this list empty.
    for (auto& [path, e] : sprites_) waiting_[path] = &e;
    return true;
}

void SpriteTextures::make(const std::string& path, Entry& e) {
    e.tried = true;
    ++made_;
    // Here `path` must not be the waiting list's own key: this erase would destroy it, and it is
    // still needed for the message below.
    waiting_.erase(path);
    const int pad = e.spec.pad(kOversample);
    const int w = e.spec.width(kOversample) + 2 * pad, h = e.spec.height(kOversample) + 2 * pad;
    Bitmap picture;
    if (!cache_.read(e.key, w, h, picture)) {
        std::string error;
        if (!raster_->paint(e.spec, kOversample, picture, error)) {
            std::fprintf(stderr, "lanerider: sprite %s: %s\n", path.c_str(), error.c_str());
            picture = Bitmap{};
        } else {
            // Done before the write, so a picture from the cache is already premultiplied and goes
            // straight to upload().
            premultiply(picture);
            cache_.write(e.key, picture);
        }
    }
    if (!picture.empty()) {
        e.texture.texture = upload(picture);
        e.texture.opaque = true;
        for (std::size_t i = 3; i < picture.pixels.size() && e.texture.opaque; i += 4) e.texture.opaque = picture.pixels[i] == 255;
    }
    // Failures count as made too, so this is reached once per load, with the last entry, and
    // prune() gets the keys of the whole catalogue.
    if (made_ == sprites_.size()) {
        std::set<std::uint64_t> keys;
        for (const auto& [p, other] : sprites_) keys.insert(other.key);
        cache_.prune(keys);
    }
}

const SpriteTexture* SpriteTextures::find(const std::string& path) {
    auto it = sprites_.find(path);
    if (it == sprites_.end()) return nullptr;
    Entry& e = it->second;
    if (!e.tried) make(path, e);
    return e.texture.texture ? &e.texture : nullptr;
}

bool SpriteTextures::makeNext() {
    if (waiting_.empty()) return false;
    const std::string path = waiting_.begin()->first;  // a copy: make() takes it off the list
    make(path, *waiting_.begin()->second);
    return true;
}

}  // namespace fe
