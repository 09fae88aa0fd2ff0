/*
 * Opens an SDL window with an OpenGL ES 3.0 context and runs the game in it at 60 engine steps a
 * second. open builds the renderers and the audio, run prepares one Runtime's fonts, palette,
 * sprites and sounds, and frame is then repeated until it returns an exit code. A frame hands
 * events to the engine's input, runs the steps that are due, draws world, effects and UI in that
 * order, swaps, and waits for the GPU if it lags. Screenshot runs ignore the clock and take one
 * step per drawn frame.
 */
#include "frontend/sdl_frontend.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/runtime.h"
#include "frontend/gl.h"
#include "game/core/scene_ids.h"
#include "game/core/text_catalogue.h"
#include "frontend/png_file.h"

namespace fe {
namespace {

constexpr int kMaxCatchUp = 4;      // steps one drawn frame may run to catch up
constexpr int kFocusTouch = 99;     // the touch id of a gamepad press on a button
constexpr double kStep = 1.0 / 60.0;

// Climbs from the object itself to the nearest Canvas at or above it; null when there is none.
const eng::GameObject* canvasOf(const eng::GameObject* o) {
    for (; o; o = o->parent())
        if (o->get<eng::Canvas>()) return o;
    return nullptr;
}

double seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

// When open fails halfway, the half-built object is destroyed here and its destructor undoes what
// had been started; error says why.
std::unique_ptr<Frontend> Frontend::create(const FrontendOptions& options, std::string& error) {
    auto f = std::make_unique<SdlFrontend>(options);
    if (!f->open(error)) return nullptr;
    return f;
}

std::string Frontend::defaultCacheFolder() {
    // Relative values of XDG_CACHE_HOME are invalid by the XDG rules and ignored.
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    // With /tmp/c in the variable this gives /tmp/c/lanerider, while a relative value such as
    // cache falls through to HOME.
    if (cacheHome && cacheHome[0] == '/') return std::string(cacheHome) + "/lanerider";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.cache/lanerider";
    return {};
}

// Also runs after an open that stopped early: resetting an empty pointer does nothing, and the
// flags tell which libraries were started. Users go before what they were built from: the UI
// before sprites and glyphs, the glyphs before the fonts.
SdlFrontend::~SdlFrontend() {
    // GL objects go while their context is still current.
    ui_.reset();
    effects_.reset();
    scene_.reset();
    sprites_.reset();
    glyphs_.reset();
    fonts_.reset();
    audio_.reset();
    if (gl_) SDL_GL_DeleteContext(gl_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttf_) TTF_Quit();
    if (sdl_) SDL_Quit();
}

bool SdlFrontend::open(std::string& error) {
    // Hints go before SDL_Init. Without the first two, SDL turns touches into mouse events and the
    // reverse, so one tap could arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A fullscreen window stays up when another window takes the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");  // the same EGL path as the offscreen and Wayland drivers
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL's video: ") + SDL_GetError();
        return false;
    }
    sdl_ = true;
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // no gamepads is fine
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    ttf_ = true;
    // Fonts are opened before the window, so a missing font ends the start without a window
    // flashing up.
    fonts_ = std::make_unique<FontChain>();
    if (!fonts_->open(options_.fonts, error)) return false;

    // SDL reads these when it makes the window and the context, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // On a high-DPI display the drawable may have more pixels than the size asked for here;
    // updateSize reads both sizes.
    window_ = SDL_CreateWindow("Lanerider", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(64, options_.width),
                               std::max(64, options_.height),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    gl_ = SDL_GL_CreateContext(window_);
    if (!gl_) {
        error = std::string("no OpenGL ES 3.0 (install the Mesa drivers: libgl1-mesa-dri, libegl-mesa0): ") + SDL_GetError();
        return false;
    }
    // Adaptive vsync swaps a late frame at once instead of waiting for the next refresh; a driver
    // without it returns an error, and plain vsync is asked for.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);  // adaptive vsync, else plain
    scene_ = std::make_unique<SceneRenderer>();
    effects_ = std::make_unique<EffectsRenderer>();
    glyphs_ = std::make_unique<GlyphCache>(*fonts_);
    sprites_ = std::make_unique<SpriteTextures>(options_.cacheFolder.empty() ? "" : options_.cacheFolder + "/sprites");
    ui_ = std::make_unique<UiRenderer>(*glyphs_, *sprites_);
    // Needs the context that SDL_GL_CreateContext has just made current. The first init to fail
    // stops the chain, so error holds its message.
    if (!scene_->init(error) || !effects_->init(error) || !ui_->init(error)) return false;
    input_.openControllers();
    audio_ = std::make_unique<MixerAudio>();
    // Room for the whole 128-byte line that draw formats, so refreshing the text needs no new
    // allocation.
    fpsText_.reserve(128);
    return true;
}

std::string SdlFrontend::rendererName() const {
    // glGetString gives null on an error, which a std::string must not be built from.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

// Loads what depends on this game's data. prepared_ is set last, so after a failure the next call
// tries again.
bool SdlFrontend::prepare(eng::Runtime& rt, std::string& error) {
    if (prepared_ == &rt) return true;  // running the same game again (tests take several pictures)
    // The languages' fonts join the chain before the sprites are loaded, because the sprite loader
    // is handed that chain.
    if (const game::TextCatalogue* texts = rt.findContext<game::TextCatalogue>())
        for (int lan = 0; lan < texts->languageCount(); ++lan)
            if (!texts->language(lan).font.empty() && !fonts_->addScriptFont(texts->language(lan).font, error)) return false;
    eng::DataError err;
    const std::string dataDir = rt.resources.dataDir();
    if (!palette_.load(dataDir + "/render", err) || !sprites_->load(rt.resources.sprites(), fonts_.get(), err)) {
        error = err.str();
        return false;
    }
    audio_->startLoading(rt.resources.sounds());  // taken by the frame loop once made
    prepared_ = &rt;
    return true;
}

void SdlFrontend::updateSize(eng::Runtime& rt) {
    int ww = 0, wh = 0;
    // The two sizes can differ: a 1280 x 720 window may have 2560 x 1440 pixels to draw on.
    // Drawing and the engine's screen size use pixels; input_ gets both.
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    input_.setSizes(width_, height_, ww, wh);
    rt.input.setScreenSize(width_, height_);
}

void SdlFrontend::toggleFullscreen() {
    // Desktop fullscreen keeps the display's own mode and stretches the window over it; flags of 0
    // bring the window back.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Picks the first usable button of the topmost canvas that has one. With Pause on a lower canvas
// and Yes, No on a dialog above, the result is Yes. rect is written only when a button is chosen.
eng::Button* SdlFrontend::focusedButton(eng::Runtime&, const std::vector<eng::UiItem>& items, eng::Rect& rect) {
    const eng::GameObject* bestCanvas = nullptr;
    eng::Button* best = nullptr;
    // Items come canvas by canvas in draw order: the last canvas with a button is on top.
    for (const eng::UiItem& item : items) {
        eng::Button* b = item.object->get<eng::Button>();
        if (!b || !b->isActiveAndEnabled() || !b->interactable) continue;
        const eng::GameObject* canvas = canvasOf(item.object);
        // Only a change of canvas replaces the choice, so later buttons of the same canvas are
        // passed over. This relies on a canvas's items standing together in the list.
        if (canvas != bestCanvas) {
            bestCanvas = canvas;
            best = b;
            rect = item.rect;
        }
    }
    return best;
}

// Tells whether a gamepad press may go to the button. In the run scene with time moving, only
// buttons on canvases of order 1 or more qualify, so a press during play does not hit a button on
// a canvas of order 0.
bool SdlFrontend::panelUp(eng::Runtime& rt, const eng::Button& focused) {
    if (rt.sceneIndex() != game::kRunScene || rt.clock.timeScale() == 0) return true;
    const eng::GameObject* canvas = canvasOf(&focused.object());
    return canvas && canvas->get<eng::Canvas>()->order >= 1;
}

// Works on the items of the last layout, that is, on the buttons as they were last drawn.
void SdlFrontend::pressFocused(eng::Runtime& rt) {
    eng::Rect r;
    const eng::Button* b = focusedButton(rt, ui_->items(), r);
    if (!b || !panelUp(rt, *b)) return;
    // A tap in the middle of the button: the engine presses it like a click.
    const eng::Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    // The touch begins and ends before the next step. A button at 100, 40 of 200 x 60 is tapped at
    // 200, 70.
    rt.input.touchBegin(kFocusTouch, centre);
    rt.input.touchEnd(kFocusTouch, centre);
}

void SdlFrontend::draw(eng::Runtime& rt) {
    const game::TextCatalogue* texts = rt.findContext<game::TextCatalogue>();
    const game::HanStyle han = texts ? texts->language(texts->current(rt.store())).han : game::HanStyle::Chinese;
    // Layout comes first: the cover test below asks about its result, and pressFocused reads the
    // same items later.
    ui_->layout(rt, width_, height_);
    // A canvas that covers the window with an opaque picture (the title
    // card) hides the whole world: it is not drawn.
    const bool covered = ui_->coversScreen(width_, height_);
    if (covered) {
        glViewport(0, 0, width_, height_);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        scene_->draw(rt, palette_, width_, height_);
        // Must follow the scene's draw, which sets the eye and view-projection used here;
        // otherwise the effects would sit where the camera was a frame ago.
        effects_->draw(rt.effects, scene_->eye(), scene_->viewProj(), rt.clock.time());
        worldDrawn_ = true;
    }
    ui_->begin(width_, height_);
    ui_->drawCanvases(han);
    ui_->drawScreenDraws(rt, height_);
    if (showFps_) {
        // Under a cover the scene was not drawn and its stats are those of an earlier frame, so
        // zeros are shown and only the UI's calls counted.
        const SceneStats s = covered ? SceneStats{} : scene_->stats();
        // Renewed when the count is a multiple of 15, so the numbers stay readable; a key press
        // that turns the display on early still gets a text at once.
        if (stats_.count() % 15 == 0 || fpsText_.empty()) {
            char line[128];
            const double fps = stats_.recentFps(60);
            std::snprintf(line, sizeof line, "%.0f fps  %.1f ms  %d shapes  %d calls", fps, fps > 0 ? 1000 / fps : 0.0,
                          s.drawn, covered ? ui_->counts().drawCalls : frameCounts().drawCalls);
            fpsText_.assign(line);
        }
        const eng::Rect box{8, 8, 380, 32};  // bottom left, clear of the HUD's corners
        ui_->rect(box, {0, 0, 0, 0.55f});
        ui_->text(fpsText_, {box.x + 10, box.y, box.w - 20, box.h}, 18, {1, 1, 1, 1}, TextAlign::Left, false, han);
    }
    ui_->end();
}

DrawCounts SdlFrontend::frameCounts() const {
    // Sums what each renderer counted in its own last draw, so it describes one frame only if all
    // three drew in it.
    DrawCounts c = scene_->stats().counts;
    c += effects_->counts();
    c += ui_->counts();
    return c;
}

// Reads the back buffer, so it must run after draw and before the swap, which leaves that buffer's
// contents undefined.
bool SdlFrontend::readPixels(Bitmap& out) {
    out.resize(width_, height_);
    // Rows come without padding, as the stride of width times 4 assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> rows(out.pixels.size());
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // GL rows start at the bottom; pictures at the top.
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    // At a height of 720, picture row 0 is copied from GL row 719 and row 719 from GL row 0.
    for (int y = 0; y < height_; ++y)
        std::copy_n(rows.data() + static_cast<std::size_t>(height_ - 1 - y) * stride, stride, out.pixels.data() + y * stride);
    // Blending can leave alpha below 255 in the framebuffer, which would make parts of the saved
    // picture see-through.
    for (std::size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
    return true;
}

void SdlFrontend::saveScreenshotKey() {
    namespace fs = std::filesystem;
    const fs::path folder = options_.screenshotFolder.empty() ? fs::path("screenshots") : fs::path(options_.screenshotFolder);
    std::error_code ec;
    // The error code keeps this from throwing; a folder that could not be made shows up as a
    // failed write below.
    fs::create_directories(folder, ec);
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    fs::path file = folder / (std::string("lanerider-") + stamp + ".png");
    // A second picture within the same second gets -2, the next -3, so none replaces an earlier
    // one.
    for (int n = 2; fs::exists(file, ec); ++n) file = folder / (std::string("lanerider-") + stamp + "-" + std::to_string(n) + ".png");
    Bitmap shot;
    std::string error;
    if (!readPixels(shot)) error = "the picture could not be read back";
    if (error.empty() && PngFile::write(file.string(), shot, error)) std::printf("lanerider: saved %s\n", file.string().c_str());
    else std::fprintf(stderr, "lanerider: no screenshot: %s\n", error.c_str());
}

void SdlFrontend::tellFirstFrame() {
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - options_.started;
    std::printf("lanerider: first frame drawn %.0f ms after start\n", took.count());
    std::fflush(stdout);
    firstFrameTold_ = true;
}

// Keeps the CPU from running far ahead of the GPU, which would add input lag. The fences form a
// ring: the slot about to be reused holds the one set kFramesInFlight frames ago, and that frame
// must be finished first.
void SdlFrontend::throttle() {
#ifndef __EMSCRIPTEN__  // the browser queues no frames, and WebGL may not wait on a fence
    GLsync& slot = fences_[fenceIndex_];
    if (slot) {
        // Waits at most one second (the timeout is in nanoseconds), so a stuck driver cannot hang
        // the loop here. The flush bit makes sure the fence has been sent to the GPU.
        glClientWaitSync(slot, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
        glDeleteSync(slot);
    }
    slot = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    fenceIndex_ = (fenceIndex_ + 1) % kFramesInFlight;
#endif
}

// Ends a run and returns its exit code, which becomes 1 if a sound fails to load even when the
// game itself ended well.
int SdlFrontend::finish(int code) {
    for (GLsync& f : fences_)
        if (f) glDeleteSync(f), f = nullptr;
    // A short run still checks every sound description before it ends.
    if (eng::DataError err; !audio_->finishLoading(true, err)) {
        std::fprintf(stderr, "lanerider: %s\n", err.str().c_str());
        code = 1;
    }
    if (options_.stats) {
        // What the last frame drew, to compare drawing qualities.
        const SceneStats& s = scene_->stats();
        const DrawCounts c = frameCounts();
        std::printf("lanerider: %s  last frame: %d of %d shapes drawn, %d shadows, %d draw calls, %lld vertices, "
                    "%d state changes, %zu KB of glyphs uploaded\n",
                    stats_.summary().c_str(), s.drawn, s.shapes, s.shadows, c.drawCalls, c.vertices, c.stateChanges,
                    glyphs_->uploadedBytes() / 1024);
    }
    return code;
}

int SdlFrontend::run(eng::Runtime& rt) {
    std::string error;
    if (!prepare(rt, error)) {
        std::fprintf(stderr, "lanerider: %s\n", error.c_str());
        return 1;
    }
    updateSize(rt);
    // A screenshot run steps once per drawn frame: frame N looks the same on every machine.
    loop_ = Loop{};
    loop_.lockstep = !options_.screenshot.empty();
    // An explicit frame count wins. Without one, a screenshot run takes 1 step and a normal run
    // has no limit, written as -1.
    loop_.limit = options_.frames ? *options_.frames : (loop_.lockstep ? 1 : -1);
    // The clocks start after prepare, so loading time is not taken for lag to catch up on.
    loop_.last = loop_.lastSwap = SDL_GetPerformanceCounter();
#ifdef __EMSCRIPTEN__
    return runInBrowser(rt);
#else
    for (;;)
        if (const std::optional<int> code = frame(rt)) return *code;
#endif
}

// One pass of the loop: an exit code ends the run, an empty result asks for another pass. A pass
// need not draw.
std::optional<int> SdlFrontend::frame(eng::Runtime& rt) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (input_.handle(e, rt.input)) {
            case WindowAction::Quit: return finish(0);
            case WindowAction::Resized:
                updateSize(rt);
                redraw_ = true;
                break;
            case WindowAction::FocusLost:
                // focused_ remembers what the engine was last told, so repeated events of the same
                // kind notify it once.
                if (focused_) rt.notifyFocus(false);
                focused_ = false;
                break;
            case WindowAction::FocusGained:
                if (!focused_) rt.notifyFocus(true);
                focused_ = true;
                break;
            case WindowAction::ToggleFullscreen: toggleFullscreen(); break;
            case WindowAction::ToggleFps:
                showFps_ = !showFps_;
                redraw_ = true;
                break;
            case WindowAction::Screenshot:
                screenshotWanted_ = true;  // taken from the next drawn frame, before its swap
                redraw_ = true;
                break;
            case WindowAction::PressFocused: pressFocused(rt); break;
            case WindowAction::None: break;
        }
    }
    if (eng::DataError err; !audio_->finishLoading(false, err)) {
        std::fprintf(stderr, "lanerider: %s\n", err.str().c_str());
        return finish(1);
    }

    Loop& l = loop_;
    int steps = 0;
    if (l.lockstep) {
        // A limit of 0 takes no step, yet the frame is still drawn and saved below.
        steps = l.frames < l.limit ? 1 : 0;
    } else {
        const Uint64 now = SDL_GetPerformanceCounter();
        // Time left over from the last pass is kept, so steps average 60 a second at any display
        // rate. At 144 Hz a pass adds about 6.9 ms, and a step falls due on some passes and not on
        // others.
        l.accumulator += seconds(now - l.last);
        l.last = now;
        while (l.accumulator >= kStep && steps < kMaxCatchUp) {
            l.accumulator -= kStep;
            ++steps;
        }
        // After a 200 ms stall four steps use up 66.7 ms; the remaining 133.3 ms are cut to one
        // step of 16.7 ms. The game slows down briefly instead of racing to catch up.
        if (steps == kMaxCatchUp) l.accumulator = std::min(l.accumulator, kStep);  // too far behind: let it go
    }
    // The limit is checked per step, not per frame: with a limit of 10 and 8 done, four due steps
    // run only two.
    for (int i = 0; i < steps && (l.limit < 0 || l.frames < l.limit); ++i) {
        rt.step();
        ++l.frames;
        if (rt.failed()) {
            std::fprintf(stderr, "lanerider: %s\n", rt.failure().c_str());
            return finish(1);
        }
        if (rt.quitRequested()) return finish(0);
    }

    // Nothing stepped: the picture would be the same again. Wait for the
    // next step instead (a fast display, or vsync that does not wait).
    if (steps == 0 && !redraw_ && !l.lockstep && !options_.uncapped) {
        // Time to spare: what the screens to come need. The world hidden
        // behind the title card is drawn once where no one sees it (the next
        // frame clears it), so the driver has its shaders ready when it shows.
        if (!worldDrawn_ && rt.mainCamera()) {
            // No swap follows, so this picture is not shown. The time it takes is still counted,
            // because l.last is left alone.
            scene_->draw(rt, palette_, width_, height_);
            worldDrawn_ = true;
            return std::nullopt;
        }
        // Returning after this piece of work lets events and due steps be looked at before the
        // next.
        if (sprites_->makeNext()) return std::nullopt;
        // Time until the next step is due. With 4 ms accumulated and 1 ms gone since, 11.67 ms
        // remain and the pause is 10 ms; the millisecond taken off allows for waking late. Above 2
        // ms the subtraction cannot wrap below zero.
        const double ahead = kStep - (l.accumulator + seconds(SDL_GetPerformanceCounter() - l.last));
        pause(ahead > 0.002 ? static_cast<Uint32>(ahead * 1000) - 1 : 0);
        return std::nullopt;
    }
    redraw_ = false;
    const bool minimised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
    // A minimised window is not drawn, but its steps go on. A lockstep run draws regardless, since
    // the picture is its result.
    if (!minimised || l.lockstep) {
        draw(rt);
        if (l.lockstep && l.frames >= l.limit) {
            Bitmap shot;
            std::string error;
            if (!readPixels(shot) || !PngFile::write(options_.screenshot, shot, error)) {
                std::fprintf(stderr, "lanerider: no screenshot: %s\n", error.empty() ? "the picture could not be read back" : error.c_str());
                return finish(1);
            }
            return finish(0);
        }
        // Before the swap, while the back buffer still holds the frame just drawn.
        if (screenshotWanted_) saveScreenshotKey();
        screenshotWanted_ = false;
        SDL_GL_SwapWindow(window_);
        if (options_.stats && !firstFrameTold_) tellFirstFrame();
        throttle();
    } else {
        // With no swap to wait on, the loop would otherwise spin at full speed.
        pause(10);
    }
    const Uint64 swapped = SDL_GetPerformanceCounter();
    // Measures from one drawn frame to the next: passes that returned early add no entry, and
    // their time falls into this one.
    stats_.add(seconds(swapped - l.lastSwap));
    l.lastSwap = swapped;

    // Ends a limited run without a screenshot, after its last step has been drawn.
    if (l.limit >= 0 && l.frames >= l.limit) return finish(0);
    return std::nullopt;
}

void SdlFrontend::pause(Uint32 ms) {
#ifdef __EMSCRIPTEN__
    (void)ms;  // the browser calls the next frame when it draws again
#else
    SDL_Delay(ms);
#endif
}

}  // namespace fe
