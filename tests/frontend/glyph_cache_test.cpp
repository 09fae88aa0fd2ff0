// The glyph cache hands each frame one of a page's textures in turn: every
// one of them must show every glyph of the page once it is handed out, also
// glyphs added while another texture was the frame's.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "glyph_fixture.h"

namespace {

class GlyphCacheTest : public fetest::GlyphFixture {
protected:
    // The ink inside a glyph's rectangle on a page texture, read back through a framebuffer.
    static long inkOf(GLuint texture, const fe::CachedGlyph& g) {
        GLuint fbo = 0;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
        const int x = static_cast<int>(g.u0 * fe::GlyphCache::kPageSize + 0.5f);
        const int y = static_cast<int>(g.v0 * fe::GlyphCache::kPageSize + 0.5f);
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(g.width) * g.height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, g.width, g.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &fbo);
        long ink = 0;
        for (std::size_t i = 0; i < rgba.size(); i += 4) ink += rgba[i];
        return ink;
    }
};

TEST_F(GlyphCacheTest, EveryTextureOfAPageShowsEveryGlyphWhenItsTurnComes) {
    fe::GlyphCache cache(*fonts_);
    const game::HanStyle han = game::HanStyle::Chinese;
    std::set<GLuint> textures;
    std::vector<fe::CachedGlyph> glyphs;
    // One new glyph a frame, for more frames than there are textures.
    const char32_t letters[] = {U'A', U'W', U'g', U'8', U'Q'};
    for (char32_t cp : letters) {
        cache.beginFrame();
        glyphs.push_back(cache.get(cp, 40, true, han));
        ASSERT_GE(glyphs.back().page, 0);
        ASSERT_EQ(glyphs.back().page, glyphs.front().page);
        const GLuint t = cache.texture(glyphs.back().page);
        textures.insert(t);
        for (const fe::CachedGlyph& g : glyphs) EXPECT_GT(inkOf(t, g), 1000) << "a glyph missing from texture " << t;
    }
    EXPECT_EQ(textures.size(), static_cast<std::size_t>(fe::GlyphCache::kFramesQueued + 1))
        << "the frames take the page's textures in turn";
    // Once every texture has had its turn, a glyph found again costs no upload.
    for (int i = 0; i < fe::GlyphCache::kFramesQueued + 1; ++i) {
        cache.beginFrame();
        cache.texture(glyphs.front().page);
    }
    cache.beginFrame();
    const std::size_t uploaded = cache.uploadedBytes();
    cache.get(U'A', 40, true, han);
    cache.texture(glyphs.front().page);
    EXPECT_GT(uploaded, 0u);
    EXPECT_EQ(cache.uploadedBytes(), uploaded);
}

}  // namespace
