// The frame loop in a browser page: the browser calls one pass of it each
// time it draws (requestAnimationFrame), and the page keeps running after
// main() has handed the loop over.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdio>

#include "engine/runtime.h"
#include "frontend/sdl_frontend.h"

namespace fe {

int SdlFrontend::runInBrowser(eng::Runtime& rt) {
    static SdlFrontend* frontend = nullptr;
    static eng::Runtime* game = nullptr;
    frontend = this;
    game = &rt;
    // Never returns: main()'s objects stay alive for the page's life.
    emscripten_set_main_loop(
        [] {
            if (const std::optional<int> code = frontend->frame(*game)) {
                emscripten_cancel_main_loop();
                std::printf("lanerider: the game has ended (%d)\n", *code);
            }
        },
        0, true);
    return 0;
}

}  // namespace fe
#endif
