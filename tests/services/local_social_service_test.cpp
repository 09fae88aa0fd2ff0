// The local social service: answers only when pumped, keeps its leaderboard
// and achievement progress in the storage it is given (a later process finds
// them), and fails what it is told to fail.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/local_social_service.h"

namespace {

// Runs the local social service over a plain map that plays the part of the profile's storage.
// Services from make() share that map, so building another one acts as a later process that finds
// what an earlier one saved. Requests are answered through callbacks when the service is pumped,
// whereas boards and achievements can also be read directly. The rider and the date can be changed
// between reports.
struct LocalService : ::testing::Test {
    std::map<std::string, std::string> saved;
    std::string rider = "DRAGON BOY";
    std::string today = "2026-12-25";

    // The functions handed over refer to this fixture, so a service must not outlive the test.
    // Reading a key that is not there adds it to the map with an empty text.
    plat::LocalSocialService make() {
        plat::LocalSocialService::Storage storage;
        storage.read = [this](const char* key) { return saved[key]; };
        storage.write = [this](const char* key, const std::string& value) { saved[key] = value; };
        // Rider and date are passed as functions, so a change to either field shows in the next
        // report without building a new service.
        return plat::LocalSocialService(std::move(storage), [this] { return rider; }, [this] { return today; },
                                        {{"ach.a", "A", ""}});
    }
};

TEST_F(LocalService, AnswersComeOnlyWithThePumpAndInOrder) {
    plat::LocalSocialService s = make();
    std::string heard;
    s.authenticate([&](bool ok) { heard += ok ? "in " : "out "; });
    s.reportScore("b", 10, [&](bool ok) {
        heard += ok ? "score " : "noscore ";
        // Asked for while the first pump is handing out answers, so this one has to wait for the
        // second.
        s.reportAchievementProgress("ach.a", 5, [&](bool) { heard += "later "; });
    });
    EXPECT_EQ(heard, "");
    s.pump();
    EXPECT_EQ(heard, "in score ");  // what a callback asks for waits for the next pump
    s.pump();
    EXPECT_EQ(heard, "in score later ");
    EXPECT_TRUE(s.signedIn());
}

TEST_F(LocalService, TheBoardKeepsTheTenBestRunsOnceEachWithRiderAndDate) {
    {
        plat::LocalSocialService s = make();
        // A null callback is accepted, and the score is kept without a pump. 5000 is given twice
        // and has to take one place only.
        for (long long score : {300, 5000, 120, 5000, 80, 900, 40, 7000, 60, 20, 10, 5, 1})
            s.reportScore("b", score, nullptr);
        rider = "ROBO";
        today = "2026-12-26";
        s.reportScore("b", 8000, nullptr);
        // Goes to a board of its own and must not take a place among the ten of "b".
        s.reportScore("other", 1, nullptr);
    }
    plat::LocalSocialService later = make();  // a later process on the same profile
    const auto board = later.leaderboard("b");
    ASSERT_EQ(board.size(), 10u);
    // With 8000 there are thirteen different scores, so 10, 5 and 1 fall off the end.
    const long long expected[] = {8000, 7000, 5000, 900, 300, 120, 80, 60, 40, 20};
    for (std::size_t i = 0; i < board.size(); ++i) EXPECT_EQ(board[i].score, expected[i]) << i;
    EXPECT_EQ(board[0].name, "ROBO");
    EXPECT_EQ(board[0].date, "2026-12-26");
    EXPECT_EQ(board[1].name, "DRAGON BOY");
    EXPECT_EQ(later.leaderboard("other").size(), 1u);
}

TEST_F(LocalService, ANameWithTabsOrLineBreaksCannotBreakTheSavedBoard) {
    // The saved text puts tabs between fields and a line break after each entry. Both have to
    // become spaces, or the name would split its own line and damage the entry after it.
    rider = "A\tB\nC";
    plat::LocalSocialService s = make();
    s.reportScore("b", 50, nullptr);
    s.reportScore("b", 40, nullptr);
    const auto board = make().leaderboard("b");
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].name, "A B C");
}

TEST_F(LocalService, ADamagedSavedTextLosesOnlyItsBadLines) {
    // The fields are board, score, date and name. The second line lacks fields and the third has
    // no number for a score; the two good ones come back sorted, 90 before 70.
    saved[plat::LocalSocialService::kBoardsKey] = "b\t70\t2026-01-01\tX\ngarbage\nb\tseven\td\tY\nb\t90\t2026-01-02\tZ\n";
    // A negative percentage and a missing one are both dropped, which leaves ach.a alone.
    saved[plat::LocalSocialService::kAchievementsKey] = "ach.a\t40\nach.b\t-3\nach.c\n";
    plat::LocalSocialService s = make();
    const auto board = s.leaderboard("b");
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].score, 90);
    EXPECT_EQ(board[1].score, 70);
    const auto achievements = s.achievements();
    ASSERT_EQ(achievements.size(), 1u);
    EXPECT_EQ(achievements[0].percent, 40);
}

TEST_F(LocalService, ProgressOnlyGoesUpAndCompletesAtAHundred) {
    plat::LocalSocialService s = make();
    s.reportAchievementProgress("ach.a", 60, nullptr);
    s.reportAchievementProgress("ach.a", 20, nullptr);
    // Progress above 100 is kept as it is, not cut to 100, and counts as completed.
    s.reportAchievementProgress("ach.b", 240, nullptr);
    std::vector<plat::AchievementProgress> loaded;
    bool ok = false;
    // This service is a temporary that is gone at the end of the statement without a pump, so its
    // callback does not run.
    make().loadAchievements([&](bool k, const std::vector<plat::AchievementProgress>& list) {
        ok = k;
        loaded = list;
    });
    EXPECT_TRUE(loaded.empty());  // not before the pump
    plat::LocalSocialService later = make();
    later.loadAchievements([&](bool k, const std::vector<plat::AchievementProgress>& list) {
        ok = k;
        loaded = list;
    });
    later.pump();
    ASSERT_TRUE(ok);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].percent, 60);
    EXPECT_FALSE(loaded[0].completed);
    EXPECT_EQ(loaded[1].percent, 240);
    EXPECT_TRUE(loaded[1].completed);
}

TEST_F(LocalService, FailingSignInAndReportsAnswerFalseAndKeepNothing) {
    plat::LocalSocialService s = make();
    s.settings.signInOk = false;
    s.settings.reportsOk = false;
    int failures = 0;
    // Adds one for each false answer. Sign-in, score, achievement and descriptions make the four
    // expected below.
    auto count = [&](bool ok) { failures += ok ? 0 : 1; };
    s.authenticate(count);
    s.reportScore("b", 100, count);
    s.reportAchievementProgress("ach.a", 50, count);
    s.loadAchievementDescriptions([&](bool ok, const auto& list) { failures += !ok && list.empty() ? 1 : 0; });
    s.pump();
    EXPECT_EQ(failures, 4);
    EXPECT_FALSE(s.signedIn());
    // Reading may have left empty entries in the map, so a key with an empty text also counts as
    // nothing kept.
    EXPECT_TRUE(saved.empty() || (saved[plat::LocalSocialService::kBoardsKey].empty() &&
                                  saved[plat::LocalSocialService::kAchievementsKey].empty()));
    // The score and the achievement are listed although both were refused. The sign-in and the
    // descriptions are not reports and do not appear.
    ASSERT_EQ(s.reports.size(), 2u);
    EXPECT_FALSE(s.reports[0].ok);
}

TEST(NoSocialService, EveryCallFails) {
    plat::NoSocialService s;
    int failures = 0;
    auto count = [&](bool ok) { failures += ok ? 0 : 1; };
    s.authenticate(count);
    s.reportScore("b", 1, count);
    s.reportAchievementProgress("a", 1, count);
    s.loadAchievements([&](bool ok, const auto&) { failures += ok ? 0 : 1; });
    s.loadAchievementDescriptions([&](bool ok, const auto&) { failures += ok ? 0 : 1; });
    s.showLeaderboard("b");
    s.showAchievements();
    s.pump();
    // Five of the calls take a callback and each answers false. The two show calls and the pump
    // have no answer to count.
    EXPECT_EQ(failures, 5);
}

}  // namespace
