#pragma once
// A run that ends at once, on the given profile: a score of 4000 and 30
// coins, no tickets and the continue offer used up, then the rider crashes.
// Shared by the tests of what the end of a run stores, and in which order.
#include <memory>
#include <string>

#include "app/session.h"
#include "engine/audio/audio_backend.h"
#include "engine/runtime.h"
#include "game/core/class_values.h"

namespace progtest {

struct EndingRun {
    eng::SilentAudio audio;
    std::unique_ptr<app::Session> session;

    // Starts the run scene; false with `error` when it cannot.
    bool start(eng::KeyValueStore& store, std::string& error) {
        store.setInt("kvtckt", 0);  // no tickets: the continue offer runs out
        store.setInt("countinue", 1);
        app::SessionConfig sc;
        sc.dataDir = LR_DATA_DIR;
        sc.store = &store;
        sc.audio = &audio;
        sc.firstScene = 1;
        session = app::Session::create(sc, error);
        if (!session) return false;
        session->rt().step();
        return true;
    }

    // The run's totals, and the crash.
    bool crash(std::string& error) {
        eng::Runtime& rt = session->rt();
        game::ClassValues& v = rt.context<game::ClassValues>();
        v.point = 4000;
        v.collect = 30;
        eng::GameObject* collider = rt.world.findRoot("rider")->find("h/v/s/chr/col");
        if (!collider) {
            error = "no rider collider";
            return false;
        }
        eng::send(collider, eng::Name("CatchWithHit"));
        return true;
    }

    // Frames until the achievements are stored (at most 10 s of play).
    void untilAchievementsStored(const eng::KeyValueStore& store) {
        for (int i = 0; i < 600 && store.getString("achvmt0").empty(); ++i) session->rt().step();
    }
};

}  // namespace progtest
