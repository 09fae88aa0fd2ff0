#pragma once
// For tests that lay captions out as the window draws them: a small GL ES
// window (the glyph cache makes textures), SDL_ttf and the system's font
// chain, made once for the test suite.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "frontend/font_chain.h"
#include "frontend/glyph_cache.h"
#include "frontend_test_support.h"

namespace fetest {

class GlyphFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        useHeadlessSdl();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window_ = SDL_CreateWindow("t", 0, 0, 64, 64, SDL_WINDOW_OPENGL);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        gl_ = SDL_GL_CreateContext(window_);
        ASSERT_NE(gl_, nullptr) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0);
        fonts_ = new fe::FontChain;
        std::string error;
        ASSERT_TRUE(fonts_->open({}, error)) << error;
        cache_ = new fe::GlyphCache(*fonts_);
    }
    static void TearDownTestSuite() {
        delete cache_;
        cache_ = nullptr;
        delete fonts_;
        fonts_ = nullptr;
        TTF_Quit();
        SDL_GL_DeleteContext(gl_);
        gl_ = nullptr;
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_Quit();
    }

    inline static SDL_Window* window_ = nullptr;
    inline static SDL_GLContext gl_ = nullptr;
    inline static fe::FontChain* fonts_ = nullptr;
    inline static fe::GlyphCache* cache_ = nullptr;
};

}  // namespace fetest
