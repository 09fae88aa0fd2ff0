// The profile notice as a player meets it: on the home screen and in the run,
// from a real profile file that can't be saved to, or that was moved aside.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/session.h"
#include "engine/audio/audio_backend.h"
#include "engine/runtime.h"
#include "engine/store/sqlite_store.h"
#include "engine/ui/ui_elements.h"
#include "game/core/language.h"
#include "game/menus/profile_notice.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs a whole game session on an SQLite profile file in a temporary directory and reads the
// notice strip back from the running world. A test first puts the file into the state it wants,
// opens it with openProfile, hands that store to startSession, and steps a few frames before it
// asks shown() or line(). Opening the profile and running the game are separate steps, so one
// store can serve several sessions in turn.
class ProfileNoticeTest : public ::testing::Test {
protected:
    std::unique_ptr<eng::SqliteStore> openProfile(const eng::SqliteStoreOptions& options = {}) {
        std::string error;
        auto store = eng::SqliteStore::open(dir.file("profile.db"), messages, error, options);
        EXPECT_TRUE(store) << error;
        return store;
    }
    void startSession(eng::KeyValueStore& store, int scene) {
        app::SessionConfig sc;
        sc.dataDir = LR_DATA_DIR;
        sc.store = &store;
        sc.audio = &audio;
        sc.firstScene = scene;
        std::string error;
        // The new session is created before the old one is released, so a test can call this again
        // to move on to another scene.
        session = app::Session::create(sc, error);
        ASSERT_TRUE(session) << error;
    }
    eng::Runtime& rt() { return session->rt(); }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) rt().step();
    }
    eng::GameObject* strip() { return rt().world.find("profilenotice/strip"); }
    // A missing line gives a readable placeholder, so a failed search prints "<no text>" instead
    // of crashing on a null pointer.
    std::string line() {
        eng::GameObject* o = rt().world.find("profilenotice/strip/line");
        const auto* t = o ? o->get<eng::Text>() : nullptr;
        return t ? t->text : "<no text>";
    }
    // A strip that doesn't exist and one that is switched off both count as not shown.
    bool shown() { return strip() && strip()->activeInHierarchy(); }

    // Members are destroyed in reverse order, so the session goes before the audio it points to.
    lrtest::TempDir dir;
    std::ostringstream messages;
    eng::SilentAudio audio;
    std::unique_ptr<app::Session> session;
};

TEST_F(ProfileNoticeTest, AProfileThatCantBeSavedIsToldOnTheHomeScreenAndInTheRun) {
    // The temporary store closes at the end of this statement, so the file exists, with a value in
    // it, before it is reopened read-only.
    openProfile()->setInt("gold", 12);
    auto store = openProfile({.readOnly = true, .maxPageCount = 0, .vfs = {}, .saved = {}});
    for (int scene : {0, 1}) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        startSession(*store, scene);
        step(2);
        ASSERT_TRUE(shown());
        EXPECT_NE(line().find("can't be saved"), std::string::npos) << line();
        EXPECT_NE(line().find("read-only"), std::string::npos) << line();
        // One second longer than the start notice lasts, at 60 frames a second, so a notice that
        // merely timed out would be gone by now.
        step(int(game::ProfileNotice::kStartNoticeSeconds * 60) + 60);
        EXPECT_TRUE(shown()) << "stays up while nothing can be saved";
    }
}

TEST_F(ProfileNoticeTest, InThePlayersLanguage) {
    openProfile()->setInt("lan", game::kGerman);
    auto store = openProfile({.readOnly = true, .maxPageCount = 0, .vfs = {}, .saved = {}});
    startSession(*store, 0);
    step(2);
    EXPECT_NE(line().find("weiterspielen"), std::string::npos) << line();
}

TEST_F(ProfileNoticeTest, AProfileMovedAsideIsToldWithItsNewNameForTheFirstSeconds) {
    // Plain text is no SQLite database, so opening it has to move the file aside and start a new
    // one.
    lrtest::writeFile(dir.file("profile.db"), "not a profile at all");
    auto store = openProfile();
    ASSERT_FALSE(store->health().movedTo.empty());
    startSession(*store, 0);
    step(2);
    ASSERT_TRUE(shown());
    EXPECT_NE(line().find(store->health().movedTo), std::string::npos) << line();
    // With the two frames above, this ends just past the time limit.
    step(int(game::ProfileNotice::kStartNoticeSeconds * 60));
    EXPECT_FALSE(shown());
}

TEST_F(ProfileNoticeTest, AHealthyProfileShowsNothing) {
    auto store = openProfile();
    startSession(*store, 0);
    step(40);
    EXPECT_FALSE(shown());
}

}  // namespace
