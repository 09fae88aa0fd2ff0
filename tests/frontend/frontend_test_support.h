#pragma once
// Shared by the frontend tests: SDL without a display or sound card, the
// demo scene's data folder, and a Runtime booted on it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/runtime.h"
#include "engine/store/memory_store.h"
#include "frontend/tools/demo_components.h"

namespace fetest {

// A pixel of a picture read back.
struct Rgb {
    int r, g, b;
};

// Mesa keeps some allocations until the process ends; SDL unloads the GL
// libraries when it quits, after which the leak checker can no longer tell
// whose they were. Held open here, they stay known and are left out below.
inline void keepGlDriversLoaded() {
    static const bool once = [] {
        for (const char* lib : {"libEGL.so.1", "libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0",
                                "libgbm.so.1", "libGLESv2.so.2"})
            dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        for (const char* dir : {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib/aarch64-linux-gnu/dri", "/usr/lib64/dri", "/usr/lib/dri"})
            if (dlopen((std::string(dir) + "/swrast_dri.so").c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE)) break;
        return true;
    }();
    (void)once;
}

inline void useHeadlessSdl() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Mesa's software GL would start a drawing thread per processor of the
    // machine for these small pictures: with many tests side by side that is
    // hundreds of threads, slower than none, and every one of them is a
    // thread the leak checker must stop at exit (under load it sometimes
    // fails to). Drawing in the test's own thread gives the same pictures.
    setenv("LP_NUM_THREADS", "0", 0);
    keepGlDriversLoaded();
}

inline std::string demoData() { return std::string(LR_TEST_DATA_DIR) + "/frontend"; }
inline std::string gameData() { return LR_DATA_DIR; }

// A Runtime on the demo data with its first scene loaded.
struct DemoRuntime {
    eng::MemoryStore store;
    std::unique_ptr<eng::Runtime> rt;

    explicit DemoRuntime(eng::AudioBackend* audio = nullptr) {
        eng::RuntimeConfig cfg;
        cfg.store = &store;
        cfg.dataDir = demoData();
        cfg.audio = audio;
        rt = std::make_unique<eng::Runtime>(cfg);
        fe::demo::registerDemoComponents(*rt);
        eng::DataError err;
        const bool ok = rt->boot(err) && rt->loadSceneNow(0, err);
        EXPECT_TRUE(ok) << err.str();
    }
};

}  // namespace fetest

// The leak checker reads this list itself (when the tests run under it):
// allocations the GL driver and the libraries SDL loads keep for the whole
// process are theirs, not the game's.
extern "C" inline const char* frontendTestLeakSuppressions() {
    return "leak:swrast_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libglapi.so\nleak:libLLVM\n"
           "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:libX11.so\nleak:libasound.so\n";
}
