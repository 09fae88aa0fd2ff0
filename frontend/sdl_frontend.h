#pragma once
// The SDL2 window behind fe::Frontend: the GL ES 3 context, the drawing of
// the scene and canvases, sound, input and the fixed-rate frame loop.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "frontend/bitmap.h"
#include "frontend/font_chain.h"
#include "frontend/frame_stats.h"
#include "frontend/gl.h"
#include "frontend/frontend.h"
#include "frontend/glyph_cache.h"
#include "frontend/input_mapper.h"
#include "frontend/look_palette.h"
#include "frontend/mixer_audio.h"
#include "frontend/effects_renderer.h"
#include "frontend/scene_renderer.h"
#include "frontend/sprite_textures.h"
#include "frontend/ui_renderer.h"

namespace fe {

class SdlFrontend final : public Frontend {
public:
    explicit SdlFrontend(const FrontendOptions& options) : options_(options), showFps_(options.showFps) {}
    ~SdlFrontend() override;

    bool open(std::string& error);
    eng::AudioBackend* audio() override { return audio_.get(); }
    std::string rendererName() const override;
    void drawableSize(int& width, int& height) const override { SDL_GL_GetDrawableSize(window_, &width, &height); }
    int run(eng::Runtime& rt) override;

    // The button the gamepad's south button presses: the first interactable
    // button of the topmost canvas that has one; null when none.
    static eng::Button* focusedButton(eng::Runtime& rt, const std::vector<eng::UiItem>& items, eng::Rect& rect);
    // Whether the south button presses UI buttons now: in every scene but the
    // run, and in the run while the game is paused (time scale 0) or the
    // focused button lies on a canvas of order 1 or more (a panel over the HUD).
    static bool panelUp(eng::Runtime& rt, const eng::Button& focused);

private:
    bool prepare(eng::Runtime& rt, std::string& error);
    void updateSize(eng::Runtime& rt);
    void draw(eng::Runtime& rt);
    bool readPixels(Bitmap& out);
    DrawCounts frameCounts() const;  // the last drawn frame's, all renderers
    void saveScreenshotKey();
    void pressFocused(eng::Runtime& rt);
    void toggleFullscreen();
    // One pass of the frame loop: the window's events, the steps that are
    // due, a drawn frame. The exit code once the game ends, else nothing.
    std::optional<int> frame(eng::Runtime& rt);
    // Waits before the next pass (on the desktop; the browser paces the passes itself).
    void pause(Uint32 ms);
    int finish(int code);
    void throttle();
#ifdef __EMSCRIPTEN__
    // Hands the frame loop to the browser; never returns (frontend/browser_loop.cpp).
    int runInBrowser(eng::Runtime& rt);
#endif
    void tellFirstFrame();

    // At most two frames queued in the driver: software GL otherwise lets
    // hundreds pile up, and frame times would measure the queue, not the
    // drawing. The glyph cache keeps a texture per page for each of them.
    static constexpr int kFramesInFlight = GlyphCache::kFramesQueued;
    GLsync fences_[kFramesInFlight] = {};
    int fenceIndex_ = 0;

    // The frame loop's state between passes.
    struct Loop {
        bool lockstep = false;   // one step per drawn frame (screenshots)
        long long limit = -1;    // frames to step, -1 for no end
        long long frames = 0;
        double accumulator = 0;  // wall time not yet stepped
        Uint64 last = 0, lastSwap = 0;
    };
    Loop loop_;

    FrontendOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    bool sdl_ = false, ttf_ = false;
    bool redraw_ = true;
    bool screenshotWanted_ = false;  // F12  // the window needs drawing although no step ran (resized, exposed)
    bool focused_ = true;
    bool showFps_ = false;
    bool firstFrameTold_ = false;
    bool worldDrawn_ = false;  // the world has been drawn once (its shaders are ready)
    int width_ = 0, height_ = 0;
    std::unique_ptr<MixerAudio> audio_;
    std::unique_ptr<FontChain> fonts_;
    std::unique_ptr<GlyphCache> glyphs_;
    std::unique_ptr<SpriteTextures> sprites_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<EffectsRenderer> effects_;
    std::unique_ptr<UiRenderer> ui_;
    LookPalette palette_;
    const eng::Runtime* prepared_ = nullptr;  // the game whose looks, sprites and sounds are loaded
    InputMapper input_;
    FrameStats stats_;
    std::string fpsText_;
};

}  // namespace fe
