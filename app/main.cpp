// lanerider: the game's entry point. Opens the saved profile, starts a
// session and runs it in a window, headless, or under a script.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/script/script_runner.h"
#include "app/session.h"
#include "engine/store/sqlite_store.h"

#ifdef LR_HAVE_FRONTEND
#include "frontend/frontend.h"
#endif

namespace {

int runHeadless(app::Session& session, const app::Options& o) {
    eng::Runtime& rt = session.rt();
    for (long long f = 0; !o.frames || f < *o.frames; ++f) {
        rt.step();
        if (rt.failed()) {
            std::cerr << "lanerider: " << rt.failure() << "\n";
            return 1;
        }
    }
    return 0;
}

#ifdef LR_HAVE_FRONTEND
std::string screenshotFolder(const std::string& profilePath) {
    const std::size_t slash = profilePath.rfind('/');
    return (slash == std::string::npos ? std::string(".") : profilePath.substr(0, slash)) + "/screenshots";
}
#endif

}  // namespace

int main(int argc, char** argv) {
    app::Options o;
    std::string error;
    if (!app::parseCommandLine(argc, argv, o, error)) {
        std::cerr << "lanerider: " << error << "\n\n" << app::usage();
        return 2;
    }
    if (o.help) {
        std::cout << app::usage();
        return 0;
    }
    if (o.version) {
        std::cout << "lanerider " << LR_VERSION << "\n";
        return 0;
    }
    if (!o.script.empty()) o.headless = true;
#ifndef LR_HAVE_FRONTEND
    if (!o.headless) {
        std::cerr << "lanerider: this build has no window; run it with --headless\n";
        return 2;
    }
#endif

    const std::string profilePath = o.profile.empty() ? eng::SqliteStore::defaultPath() : o.profile;
    auto store = eng::SqliteStore::open(profilePath, std::cerr, error);
    if (!store) {
        std::cerr << "lanerider: " << error << "\n";
        return 1;
    }

    app::SessionConfig sc;
    sc.dataDir = app::resolveDataDir(o.data);
    sc.seed = o.seedGiven ? o.seed
                          : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    sc.store = store.get();
    sc.firstScene = o.scene;
    sc.traceMessages = o.traceMessages;

#ifdef LR_HAVE_FRONTEND
    std::unique_ptr<fe::Frontend> frontend;
    if (!o.headless) {
        fe::FrontendOptions fo;
        fo.width = o.width;
        fo.height = o.height;
        fo.fonts = o.fonts;
        fo.screenshot = o.screenshot;
        fo.frames = o.frames;
        fo.stats = o.stats;
        fo.screenshotFolder = screenshotFolder(profilePath);
        frontend = fe::Frontend::create(fo, error);
        if (!frontend) {
            std::cerr << "lanerider: " << error << "\n";
            return 1;
        }
        sc.audio = frontend->audio();
    }
#endif

    auto session = app::Session::create(sc, error);
    if (!session) {
        std::cerr << "lanerider: " << error << "\n";
        return 1;
    }
    if (!o.script.empty()) {
        app::ScriptRunner runner(*session, std::cout, std::cerr);
        return runner.runFile(o.script);
    }
#ifdef LR_HAVE_FRONTEND
    if (frontend) return frontend->run(session->rt());
#endif
    return runHeadless(*session, o);
}
