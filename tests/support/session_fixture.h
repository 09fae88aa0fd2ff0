#pragma once
// The whole game on its own data in one test: an in-memory profile, a silent
// sound backend that remembers what played, and a session started in a
// scene. The run and home fixtures build on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/session.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_backend.h"
#include "engine/runtime.h"
#include "engine/store/memory_store.h"
#include "engine/ui/ui_elements.h"
#include "game/core/class_values.h"

namespace lrtest {

// Thrown when a fixture's session does not start: googletest fails the test
// with its message and runs nothing more of it, where an ASSERT inside the
// helper would only leave the helper and let the test go on without a game.
struct SessionNotStarted : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SessionFixture : public ::testing::Test {
protected:
    // Profile keys are set before this; the scene comes alive here (its first
    // frame has not run yet). A session that does not start ends the test with
    // the reason.
    void startSession(int scene, std::optional<std::uint64_t> seed = std::nullopt) {
        app::SessionConfig sc;
        sc.dataDir = dataDir;
        sc.store = profile ? profile : &store;
        sc.devKeys = devKeys;
        sc.audio = &audio;
        sc.firstScene = scene;
        if (seed) sc.seed = *seed;
        std::string error;
        session = app::Session::create(sc, error);
        if (!session)
            throw SessionNotStarted("the game did not start in scene " + std::to_string(scene) + " on " + dataDir +
                                    ": " + error);
    }

    std::string dataDir = LR_DATA_DIR;  // a test may start on a changed copy

    eng::Runtime& rt() { return session->rt(); }
    game::ClassValues& values() { return rt().context<game::ClassValues>(); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt().step();
    }
    // Steps until the condition holds (checked before each frame); false
    // when it did not within the frames.
    bool stepUntil(const std::function<bool()>& holds, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (holds()) return true;
            step();
        }
        return holds();
    }

    static bool shown(const eng::GameObject* o) { return o && o->activeInHierarchy(); }
    static std::string text(const eng::GameObject* o) {
        const auto* t = o ? o->get<eng::Text>() : nullptr;
        return t ? t->text : "<no text>";
    }
    static std::string stateOf(const eng::GameObject* o) {
        const auto* a = o ? o->get<eng::Animator>() : nullptr;
        return a ? a->currentState().str() : "<no animator>";
    }

    eng::MemoryStore store;
    eng::KeyValueStore* profile = nullptr;  // a test's own profile in place of `store`
    bool devKeys = false;                   // the session's testers' keys
    eng::SilentAudio audio;
    std::unique_ptr<app::Session> session;
};

}  // namespace lrtest
