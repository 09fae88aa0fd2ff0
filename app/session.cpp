/*
 * Builds a session in a fixed order: runtime, game installation, data boot, profile corrections,
 * first scene. A step that fails fills the error text and returns nullptr, and the unique_ptr then
 * destroys the half-built session. The data folder is resolved separately, and create takes
 * config.dataDir as it is given.
 */
#include "app/session.h"

#include <cstdlib>
#include <ostream>

#include "game/core/developer_keys.h"
#include "game/core/profile_limits.h"
#include "game/game.h"
#include "game/runflow/run_journal.h"
#include "game/services/social_reports.h"

namespace app {

std::unique_ptr<Session> Session::create(const SessionConfig& config, std::string& error) {
    eng::RuntimeConfig rc;
    rc.dataDir = config.dataDir;
    rc.seed = config.seed;
    rc.store = config.store;
    rc.audio = config.audio;
    auto session = std::unique_ptr<Session>(new Session());
    session->rt_ = std::make_unique<eng::Runtime>(rc);
    eng::setMessageTrace(config.traceMessages);
    eng::Runtime& rt = *session->rt_;
    rt.device = config.device;
    rt.input.setScreenSize(config.screenWidth, config.screenHeight);
    game::installGame(rt);
    // socialOff wins: with both it and a socialUrl set, no shared board is offered.
    if (config.socialOff) game::installNoSocialService(rt);
    else if (!config.socialUrl.empty()) game::offerSharedBoard(rt, config.socialUrl, config.dataVersion);
    if (config.devKeys) game::enableDeveloperKeys(rt);
    eng::DataError err;
    if (!rt.boot(err)) {
        error = "the game data has a mistake: " + err.str();
        return nullptr;
    }
    // The profile is put right before the first scene loads, and even when messages is null, as
    // only the printing depends on it. Crediting comes first, so the clamp sees the credited
    // values too.
    if (const auto note = game::creditUnfinishedRun(rt.store()); note && config.messages) *config.messages << *note << "\n";
    for (const std::string& note : game::clampProfileValues(rt.store())) {
        if (config.messages) *config.messages << note << "\n";
    }
    if (!rt.resources.scene(config.firstScene)) {
        error = "there is no scene " + std::to_string(config.firstScene);
        return nullptr;
    }
    if (!rt.loadSceneNow(config.firstScene, err)) {
        error = err.str();
        return nullptr;
    }
    return session;
}

std::string resolveDataDir(const std::string& fromCommandLine) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("LANERIDER_DATA"); env && *env) return env;
    return LR_DATA_DIR;
}

}  // namespace app
