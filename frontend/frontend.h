#pragma once
// The window frontend: an SDL2 window with OpenGL ES 3 drawing of the scene and
// its canvases, text through SDL_ttf, sound through SDL_mixer, and keyboard,
// mouse, touch and gamepad input fed to the game. It reads the scene; it
// never changes game state except through the Runtime's input and focus calls.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class AudioBackend;
class Runtime;
}

namespace fe {

struct FrontendOptions {
    int width = 1280;
    int height = 720;
    std::vector<std::string> fonts;  // tried before the system fonts
    std::string screenshot;          // render the last frame here and stop
    std::optional<long long> frames; // stop after this many frames
    bool stats = false;              // frame-time percentiles at exit
    std::string screenshotFolder;    // where F12 saves pictures
    bool uncapped = false;           // draw as often as possible (frame-rate measurements)
    bool showFps = false;            // start with the frame-rate overlay (F10) on
    std::string cacheFolder;         // where pictures are kept between starts; empty keeps none
    // When the program started: with `stats`, the time to the first drawn
    // frame is told as soon as it is drawn.
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

class Frontend {
public:
    // Opens the window, the GL context, the fonts and the sound device. A
    // missing sound device is not an error (silent, one line on stderr);
    // a missing font or no GL is, with a message naming what is missing.
    static std::unique_ptr<Frontend> create(const FrontendOptions& options, std::string& error);
    virtual ~Frontend() = default;

    // The user's cache folder for the game: $XDG_CACHE_HOME/lanerider or
    // ~/.cache/lanerider; empty when neither is known.
    static std::string defaultCacheFolder();

    // The sound backend to hand to the Runtime (stays valid while the frontend lives).
    virtual eng::AudioBackend* audio() = 0;
    // The GL renderer's name (GL_RENDERER) and the window's size in drawable
    // pixels, for the game's choice of drawing quality before its first scene.
    virtual std::string rendererName() const = 0;
    virtual void drawableSize(int& width, int& height) const = 0;

    // Runs the game in the window until it is closed or the frame limit is
    // reached; returns the process exit code. The simulation steps at a fixed
    // 60 Hz of wall time; with a screenshot to take it steps once per drawn
    // frame instead, so the picture of frame N is the same on every machine.
    virtual int run(eng::Runtime& rt) = 0;
};

}  // namespace fe
