// lanerider: the game's entry point. Opens the saved profile, starts a
// session and runs it in a window, headless, or under a script; records a
// session, replays a recording, or lets the autopilot play.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/board_submitter.h"
#include "app/command_line.h"
#include "app/playtest/autopilot.h"
#include "app/playtest/bot_session.h"
#include "app/playtest/data_version.h"
#include "app/playtest/input_recorder.h"
#include "app/playtest/replayer.h"
#include "app/script/script_runner.h"
#include "app/session.h"
#include "app/web/page_query.h"
#include "engine/store/sqlite_store.h"
#include "game/services/social_reports.h"
#include "platform/board_client.h"

#ifdef LR_HAVE_FRONTEND
#include "frontend/frontend.h"
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's copy of the profile's folder to the browser's storage (app/web/page.js).
EM_JS(void, saveProfileInBrowser, (), { Module.lrSaveProfile(); });
#endif

namespace {

namespace pt = app::playtest;

constexpr long long kBotDefaultFrames = 18000;  // five minutes of play

int runHeadless(app::Session& session, const app::Options& o) {
    eng::Runtime& rt = session.rt();
    for (long long f = 0; !o.frames || f < *o.frames; ++f) {
        rt.step();
        if (rt.failed()) {
            std::cerr << "lanerider: " << rt.failure() << "\n";
            return 1;
        }
        if (rt.quitRequested()) break;
    }
    return 0;
}

#ifdef LR_HAVE_FRONTEND
std::string screenshotFolder(const std::string& profilePath) {
    const std::size_t slash = profilePath.rfind('/');
    return (slash == std::string::npos ? std::string(".") : profilePath.substr(0, slash)) + "/screenshots";
}
#endif

// A session being recorded: the file, the recorder and the store that tells it of writes.
struct Recorder {
    std::ofstream file;
    std::unique_ptr<pt::ObservedStore> store;
    std::unique_ptr<pt::InputRecorder> recorder;
    pt::RecordingHeader header;
};

// Each crash is told as it happens; then the bot starts a new run.
pt::AutopilotSettings botSettings() {
    pt::AutopilotSettings s;
    s.log = &std::cout;
    s.restartAfterCrash = true;
    return s;
}

// The shared leaderboard's address: --social URL, kept in the profile with
// the options page's switch turned on, else the address kept by an earlier
// launch (the switch as the player left it); none with --social off. An
// address with a user and password in it is used but never kept.
std::string boardAddress(const app::Options& o, eng::KeyValueStore& store) {
    if (o.socialOff) return {};
    if (!o.socialUrl.empty()) {
        const std::size_t host = o.socialUrl.find("://") + 3;
        if (o.socialUrl.find('@', host) >= o.socialUrl.find('/', host)) store.setString(game::kBoardUrlKey, o.socialUrl);
        store.setInt(game::kBoardOnKey, 1);
        return o.socialUrl;
    }
    const std::string kept = store.getString(game::kBoardUrlKey);
    std::string error;
    if (kept.empty()) return {};
    if (!plat::BoardClient::checkUrl(kept, error)) {
        std::cerr << "lanerider: the profile's board address (\"" << game::kBoardUrlKey << "\") is left unused: " << error
                  << "\n";
        return {};
    }
    return kept;
}

}  // namespace

int main(int argc, char** argv) {
    [[maybe_unused]] const auto started = std::chrono::steady_clock::now();  // the window tells its first frame from here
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
    // A replay never opens the player's profile: it brings its own.
    if (!o.replay.empty()) return pt::replayFile(o.replay, app::resolveDataDir(o.data), std::cout, std::cerr);
    // A script runs headless; with --screenshot it draws its last moment.
    const bool scriptShot = !o.script.empty() && !o.screenshot.empty();
    if (!o.script.empty() && !scriptShot) o.headless = true;
    if (o.bot && !o.sceneGiven) o.scene = 1;  // the autopilot rides the run scene
#ifndef LR_HAVE_FRONTEND
    if (!o.headless) {
        std::cerr << "lanerider: this build has no window; run it with --headless\n";
        return 2;
    }
#endif

    const std::string profilePath = o.profile.empty() ? eng::SqliteStore::defaultPath() : o.profile;
    eng::SqliteStoreOptions storeOptions;
#ifdef __EMSCRIPTEN__
    // A browser page keeps its files in memory: every write that reached
    // the profile is copied to the browser's lasting storage (app/web/page.js).
    storeOptions.saved = [] { saveProfileInBrowser(); };
#endif
    auto store = eng::SqliteStore::open(profilePath, std::cerr, error, storeOptions);
    if (!store) {
        std::cerr << "lanerider: " << error << "\n";
        return 1;
    }

    // The bot's mission is the one the mission map would have chosen.
    if (o.mission) store->setInt("missid", o.mission);

    app::SessionConfig sc;
    sc.dataDir = app::resolveDataDir(o.data);
    sc.seed = o.seedGiven ? o.seed
                          : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    sc.store = store.get();
    sc.firstScene = o.scene;
    sc.traceMessages = o.traceMessages;
    sc.socialOff = o.socialOff;
    sc.devKeys = o.devKeys;
    sc.messages = &std::cerr;
    sc.device.quality = o.quality;
    sc.screenWidth = o.width;
    sc.screenHeight = o.height;

    std::optional<Recorder> rec;
    if (!o.record.empty()) {
        rec.emplace();
        rec->file.open(o.record, std::ios::binary | std::ios::trunc);
        if (!rec->file) {
            std::cerr << "lanerider: cannot write the recording " << o.record << "\n";
            return 1;
        }
        rec->header.seed = sc.seed;
        rec->header.devKeys = o.devKeys;
        rec->header.scene = o.scene;
        rec->header.profile = pt::snapshotProfile(*store);
        rec->store = std::make_unique<pt::ObservedStore>(*store);
        sc.store = rec->store.get();
    }

    // The shared leaderboard: the session recorded in memory for its records.
    std::unique_ptr<app::BoardSubmitter> board;
    if (std::string url = boardAddress(o, *store); !url.empty()) {
        sc.socialUrl = std::move(url);
        sc.dataVersion = pt::dataVersion(sc.dataDir, error);
        if (sc.dataVersion.empty()) {
            std::cerr << "lanerider: " << error << "\n";
            return 1;
        }
        pt::RecordingHeader h;
        h.seed = sc.seed;
        h.scene = o.scene;
        h.profile = pt::snapshotProfile(*sc.store);
        board = std::make_unique<app::BoardSubmitter>(*sc.store, h);
        sc.store = &board->store();
    }

#ifdef LR_HAVE_FRONTEND
    std::unique_ptr<fe::Frontend> frontend;
    if (!o.headless) {
        fe::FrontendOptions fo;
        fo.width = o.width;
        fo.height = o.height;
        fo.fonts = o.fonts;
        fo.screenshot = o.screenshot;
        fo.frames = scriptShot ? std::optional<long long>(1) : o.frames;
        fo.stats = o.stats;
        fo.screenshotFolder = screenshotFolder(profilePath);
        fo.cacheFolder = fe::Frontend::defaultCacheFolder();
        fo.started = started;
        frontend = fe::Frontend::create(fo, error);
        if (!frontend) {
            std::cerr << "lanerider: " << error << "\n";
            return 1;
        }
        sc.audio = frontend->audio();
        sc.device.renderer = frontend->rendererName();
        frontend->drawableSize(sc.screenWidth, sc.screenHeight);
    }
#endif

    auto session = app::Session::create(sc, error);
    if (!session) {
        std::cerr << "lanerider: " << error << "\n";
        return 1;
    }
    eng::Runtime& rt = session->rt();
    app::exposeToPage(*session);

    // The autopilot first: the recorder must see the keys it presses.
    std::unique_ptr<pt::Autopilot> bot;
    if (o.bot) {
        bot = std::make_unique<pt::Autopilot>(botSettings());
        rt.addFrameObserver(*bot);
    }
    if (board) {
        board->start(rt);
        rt.addFrameObserver(*board);
    }
    if (rec) {
        rec->header.width = rt.input.screenWidth();
        rec->header.height = rt.input.screenHeight();
        rec->header.clock = rt.clock.localNow().toSeconds();
        rec->recorder = std::make_unique<pt::InputRecorder>(rec->file, rec->header);
        rec->store->setRecorder(rec->recorder.get());
        rt.addFrameObserver(*rec->recorder);
    }

    int rc = 0;
    if (!o.script.empty()) {
        app::ScriptRunner runner(*session, std::cout, std::cerr);
        rc = runner.runFile(o.script);
#ifdef LR_HAVE_FRONTEND
        // The script's last moment, one frame on, to the PNG.
        if (rc == 0 && frontend) rc = frontend->run(rt);
#endif
    } else if (o.bot && o.headless) {
        pt::BotRunOptions bo;
        bo.frames = o.frames ? *o.frames : kBotDefaultFrames;
        bo.soak = o.soakReport;
        bo.mission = o.mission;
        bo.log = &std::cout;
        rc = pt::runBotHeadless(rt, *bot, bo, std::cout, std::cerr);
    }
#ifdef LR_HAVE_FRONTEND
    else if (frontend) {
        rc = frontend->run(rt);
        if (bot) pt::writeStats(std::cout, bot->stats(rt), static_cast<long long>(rt.clock.frame()));
    }
#endif
    else {
        rc = runHeadless(*session, o);
    }

    if (rec) {
        const pt::RunOutcome out = rec->recorder->finish(rt);
        rec->store->setRecorder(nullptr);
        rt.removeFrameObserver(*rec->recorder);
        std::cout << "lanerider: recorded " << o.record << ": " << pt::summaryLine(out) << "\n";
    }
    if (board) rt.removeFrameObserver(*board);
    if (bot) rt.removeFrameObserver(*bot);
    return rc;
}
