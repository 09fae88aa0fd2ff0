// lr_frontend_demo: opens a data folder's scene in the window with only the
// engine's components (and the two demo ones), for looking at scenes,
// measuring frame rates (--stress adds shapes, --uncapped draws as fast as
// it can, --stats prints frame times) and taking screenshots.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/runtime.h"
#include "engine/scene3d/shape.h"
#include "engine/store/memory_store.h"
#include "frontend/frontend.h"
#include "frontend/tools/demo_components.h"

namespace {

const char* kUsage =
    "usage: lr_frontend_demo --data DIR [--scene N] [--size WxH] [--frames N] [--screenshot FILE]\n"
    "                        [--stats] [--uncapped] [--fps] [--stress N] [--lang N] [--font PATH]\n";

// Rows of trains, barriers and coins along the road, for frame-rate measurements.
void addStress(eng::Runtime& rt, int count) {
    eng::GameObject* root = rt.world.create("stress");
    const char* looks[] = {"train", "barrier_low", "coin", "bus", "column"};
    const char* kinds[] = {"box", "box", "cylinder", "box", "cylinder"};
    const eng::Vec3 sizes[] = {{240, 40, 26}, {12, 10, 26}, {12, 2, 12}, {160, 36, 26}, {10, 60, 10}};
    for (int i = 0; i < count; ++i) {
        // Five shapes in a row of i share a lane, and fifteen share a distance: i = 17 is a coin
        // (k = 2) in lane -30 at x = 490.
        const int k = i % 5;
        eng::GameObject* o = rt.world.create("s" + std::to_string(i), root);
        const float lane = static_cast<float>((i / 5) % 3 - 1) * 30;
        // Half the height puts a shape's foot at y = 0; a coin, 2 thick, has its centre at 1 + 8 =
        // 9.
        o->setLocalPosition({400.0f + static_cast<float>(i / 15) * 90.0f, sizes[k].y * 0.5f + (k == 2 ? 8 : 0), lane});
        if (k == 2) o->setLocalEuler({90, 0, 0});
        auto* s = o->add<eng::Shape>();
        s->shape = kinds[k];
        s->size = sizes[k];
        s->look = looks[k];
        if (k == 2) o->add<fe::demo::Spinner>();
    }
}

}  // namespace

// Exits with 2 for a mistake on the command line, 1 when the window, the runtime or the scene
// cannot start, and otherwise with what the frontend's run returns.
int main(int argc, char** argv) {
    std::string data;
    int scene = 0, stress = 0, lang = 0;
    fe::FrontendOptions fo;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Captures i by reference, so taking a value also moves the loop past it. The next
        // argument is taken as it stands, even if it looks like an option.
        const auto next = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n%s", a.c_str(), kUsage);
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--data") data = next();
        else if (a == "--scene") scene = std::atoi(next());
        else if (a == "--frames") fo.frames = std::atoll(next());
        else if (a == "--screenshot") fo.screenshot = next();
        else if (a == "--stats") fo.stats = true;
        else if (a == "--uncapped") fo.uncapped = true;
        else if (a == "--fps") fo.showFps = true;
        else if (a == "--stress") stress = std::atoi(next());
        else if (a == "--lang") lang = std::atoi(next());
        else if (a == "--font") fo.fonts.push_back(next());
        else if (a == "--size") {
            // Both numbers must be read: "1280x720" gives 2, while "1280" gives 1 and is refused.
            if (std::sscanf(next(), "%dx%d", &fo.width, &fo.height) != 2) {
                std::fprintf(stderr, "--size is WxH\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "unknown option %s\n%s", a.c_str(), kUsage);
            return 2;
        }
    }
    if (data.empty()) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    fo.screenshotFolder = "screenshots";
    std::string error;
    // Created before the runtime, which is given its audio, and so destroyed after it, as locals
    // go in reverse order.
    auto frontend = fe::Frontend::create(fo, error);
    if (!frontend) {
        std::fprintf(stderr, "lr_frontend_demo: %s\n", error.c_str());
        return 1;
    }
    // Settings live in memory for this run only. The store must outlive the runtime, which gets
    // its address, and the language is set before boot so that it is there from the start.
    eng::MemoryStore store;
    store.setInt("lan", lang);
    eng::RuntimeConfig cfg;
    cfg.store = &store;
    cfg.dataDir = data;
    cfg.audio = frontend->audio();
    eng::Runtime rt(cfg);
    // Registered before the scene loads, so a scene naming one of these components finds its
    // class.
    fe::demo::registerDemoComponents(rt);
    eng::DataError err;
    // The scene is loaded only if boot succeeded; either step leaves its message in the same err.
    if (!rt.boot(err) || !rt.loadSceneNow(scene, err)) {
        std::fprintf(stderr, "lr_frontend_demo: %s\n", err.str().c_str());
        return 1;
    }
    if (stress > 0) addStress(rt, stress);
    return frontend->run(rt);
}
