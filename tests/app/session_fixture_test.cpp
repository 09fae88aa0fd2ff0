// The test fixture that starts the whole game: a game that does not start
// stops the test with the reason, before anything touches the missing session.
#include "tests/support/session_fixture.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_dir.h"

namespace {

class SessionFixtureStart : public lrtest::SessionFixture {};

TEST_F(SessionFixtureStart, AGameThatDoesNotStartStopsTheTestNamingWhy) {
    lrtest::TempDir empty;
    dataDir = empty.path().string();
    try {
        startSession(3);
        FAIL() << "a session started on an empty data folder";
    } catch (const lrtest::SessionNotStarted& e) {
        const std::string why = e.what();
        EXPECT_NE(why.find("scene 3"), std::string::npos) << why;
        EXPECT_NE(why.find(dataDir), std::string::npos) << why;
        // The session's own error follows: what it could not load.
        EXPECT_GT(why.size(), why.find(": ") + 10) << why;
    }
    EXPECT_EQ(session, nullptr);
}

TEST_F(SessionFixtureStart, TheGameDataStartsASession) {
    startSession(0);
    ASSERT_NE(session, nullptr);
    step();
    EXPECT_NE(rt().world.findRoot("home"), nullptr);
}

}  // namespace
