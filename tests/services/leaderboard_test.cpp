// The home screen's Ranks button: one sign-in a process, the record reported
// to the short leaderboard identifier, the one-time score notice, and the
// mission achievements' percentages.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/messages.h"
#include "game/services/kv_top_list.h"
#include "game/services/social_ids.h"
#include "game/services/social_reports.h"
#include "platform/local_social_service.h"
#include "tests/support/session_fixture.h"

namespace {

// Follows a press of Ranks through whole launches and checks what the local social service
// received. A launch sets the service's answers and the record, the press goes to the home screen
// as a message, and stepped frames move the game centre state on: 0 before a press, 1 once sign-in
// is asked for, 3 when the report was refused, 4 when it went through, 5 when the flow is over.
// Launching again in one test keeps the store but begins a new session, which shows what outlives
// a process. The percentage table at the end needs no session.
class Ranks : public lrtest::SessionFixture {
protected:
    // A new process on the same profile, on the home screen (its first frame
    // sets up a new profile), with the record the player holds.
    void launch(int record, bool signInOk = true, bool reportsOk = true) {
        startSession(0);
        // Both answers are set before a press, so the sign-in and the reports that follow it meet
        // them. The service belongs to the session, so this has to come after startSession.
        local()->settings.signInOk = signInOk;
        local()->settings.reportsOk = reportsOk;
        step();
        store.setInt("record", record);
    }
    // Null once the session runs without a service, so launch() and scoreReports() need the local
    // one installed.
    plat::LocalSocialService* local() { return game::localSocialService(rt()); }
    eng::GameObject* home() { return rt().world.find("home"); }
    // The notice's own switch: the home screen may still be behind the title card.
    bool noticeOn() { return rt().world.find("home/mainmenu/upper/score/war")->activeSelf(); }
    void pressRanks() { eng::send(home(), eng::Name("GetMyGameCenter")); }
    int state() { return values().gameCenterState; }
    // Refused reports are counted too, because the service lists every attempt with its result.
    // Achievement reports share that list and are left out here.
    std::size_t scoreReports() {
        std::size_t n = 0;
        for (const auto& r : local()->reports) n += r.score ? 1 : 0;
        return n;
    }
};

TEST_F(Ranks, PressedTwiceQuicklySignsInOnceAndReportsTheRecord) {
    launch(1200);
    pressRanks();
    // No frame runs between the two presses, so the second finds the sign-in still waiting for its
    // answer. The single score report further down shows that it started nothing more.
    pressRanks();
    EXPECT_EQ(state(), 1);
    step(3);
    EXPECT_EQ(state(), 5);
    ASSERT_EQ(scoreReports(), 1u);
    // The list can also hold achievement reports, so the score is searched for. The count asserted
    // above makes the result valid to dereference.
    const auto score = std::find_if(local()->reports.begin(), local()->reports.end(), [](const auto& r) { return r.score; });
    EXPECT_EQ(score->id, game::socialIds(rt()).boardShort);
    EXPECT_EQ(score->value, 1200);
    EXPECT_EQ(local()->page(), plat::LocalSocialService::Page::Leaderboard);
    step();
    EXPECT_TRUE(shown(rt().world.find("social/board")));
    EXPECT_EQ(text(rt().world.find("social/board/card/rows/r0/score")), "1,200");
    pressRanks();  // after the report Ranks only opens the board again
    step(2);
    EXPECT_EQ(scoreReports(), 1u);
}

TEST_F(Ranks, AFailedSignInReportsNothingAndIsNotRetriedInThatProcess) {
    launch(9000, false);
    pressRanks();
    step(3);
    EXPECT_EQ(state(), 1);
    // The service would accept a sign-in from here on, so a state that stays at 1 shows that the
    // second press did not ask again.
    local()->settings.signInOk = true;
    pressRanks();
    step(3);
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(scoreReports(), 0u);
    // A record of 9000 is past the 5000 that earns the notice, yet the flag stays 0: without a
    // report the one-time notice is not used up.
    EXPECT_EQ(store.getInt("scrwrnng"), 0);
}

TEST_F(Ranks, AFailedReportIsMadeAgainAtTheNextSignInOfALaterProcess) {
    launch(6000, true, false);
    pressRanks();
    step(3);
    // 3 is where the flow rests when the sign-in worked and the score was refused. The notice flag
    // is still 0, although 6000 would earn the notice.
    EXPECT_EQ(state(), 3);
    EXPECT_EQ(store.getInt("scrwrnng"), 0);
    EXPECT_TRUE(local()->leaderboard(game::socialIds(rt()).boardShort).empty());

    launch(6000);
    // The state belongs to the process and starts over, while the record and the flags in the
    // store stay.
    EXPECT_EQ(state(), 0);
    pressRanks();
    step(3);
    EXPECT_EQ(state(), 5);
    const auto board = local()->leaderboard(game::socialIds(rt()).boardShort);
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].score, 6000);
}

// The mission success panel's reports, refused by the service, are made
// again from "mm" when a later launch signs in.
TEST_F(Ranks, FailedMissionAchievementReportsAreMadeAgainAtTheNextSignInOfALaterProcess) {
    launch(100, true, false);
    store.setInt("mm", 12);
    game::reportMissionAchievements(rt());
    step();
    EXPECT_TRUE(local()->achievements().empty());

    launch(100);
    step(2);
    EXPECT_TRUE(local()->achievements().empty()) << "nothing is reported before a sign-in";
    pressRanks();
    step(3);
    const game::SocialIds& ids = game::socialIds(rt());
    // With 12 missions, the goals 5, 10, 15, 20, 25 and 30 give 12 / 5 = 240 %, 12 / 10 = 120 %
    // and so on down to 12 / 30 = 40 %.
    const int expected[] = {240, 120, 80, 60, 48, 40};
    const auto achieved = local()->achievements();
    ASSERT_EQ(achieved.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        // Entries are matched by identifier, so the order of the service's list does not matter.
        // Without this flag a missing achievement would pass unnoticed, as no percentage would be
        // compared.
        bool found = false;
        for (const plat::AchievementProgress& a : achieved)
            if (a.id == ids.missions[i]) {
                found = true;
                EXPECT_EQ(a.percent, expected[i]) << a.id;
            }
        EXPECT_TRUE(found) << ids.missions[i];
    }
}

TEST_F(Ranks, TheScoreNoticeComesOnceEverFromARecordOf5000) {
    struct Case {
        int record;
        bool notice;
    };
    for (const Case c : {Case{4999, false}, Case{5000, true}}) {
        // An empty store for each case, so that neither the record nor the notice flag of the case
        // before can decide this one.
        store = eng::MemoryStore();
        launch(c.record);
        pressRanks();
        step();  // signed in
        step();  // reported: the notice shows
        // State 4 is the frame in which the report has gone through. The flag is written in the
        // same frame as the notice shows, not when it goes away.
        EXPECT_EQ(state(), 4) << c.record;
        EXPECT_EQ(noticeOn(), c.notice) << c.record;
        EXPECT_EQ(store.getInt("scrwrnng"), c.notice ? 1 : 0) << c.record;
        step();
        EXPECT_EQ(state(), 5);
        EXPECT_EQ(noticeOn(), c.notice) << "a notice stays up to be read";
        // At state 5 a record of 4999 already has the board open, while 5000 has the notice up and
        // the board waiting behind it.
        EXPECT_EQ(local()->page() == plat::LocalSocialService::Page::Leaderboard, !c.notice)
            << "the board opens over no notice";
        // After the notice's full time both cases end alike, with no notice and the board open.
        step(game::KvTopList::kNoticeFrames);
        EXPECT_FALSE(noticeOn());
        EXPECT_EQ(local()->page(), plat::LocalSocialService::Page::Leaderboard) << c.record;
    }
    // The store is kept this time, and with it the flag that the 5000 case set. The same two
    // frames that brought the notice up before now bring none.
    launch(5000);  // a second process with the same record
    pressRanks();
    step(2);
    EXPECT_FALSE(noticeOn());
    EXPECT_EQ(store.getInt("scrwrnng"), 1);
}

TEST_F(Ranks, TheManualConnectButtonSignsInOnceAndHides) {
    launch(3000);
    eng::send(home(), eng::Name("PressedButton"), std::string("arch"));  // the achievements page
    // Gives the page time to come into view, as shown() is checked next.
    step(40);
    eng::GameObject* connect = rt().world.find("home/anchiements/card/connect");
    ASSERT_TRUE(shown(connect));
    // Pressing the button component runs its own handler, which has to lead to the same state 1 as
    // the Ranks message.
    connect->get<eng::Button>()->press();
    EXPECT_FALSE(connect->activeSelf());
    EXPECT_EQ(state(), 1);
    step(3);
    EXPECT_EQ(state(), 5);
    EXPECT_EQ(scoreReports(), 1u);
    // Opened again in this launch, the page has no connect button.
    eng::send(home(), eng::Name("PressedButton"), std::string("awex"));
    step(40);
    // Switched on by hand, so that finding it off afterwards proves that opening the page hides
    // it.
    connect->setActive(true);
    eng::send(home(), eng::Name("PressedButton"), std::string("arch"));
    step(40);
    EXPECT_FALSE(connect->activeSelf());
}

TEST_F(Ranks, WithoutAServiceNothingIsReportedAndNothingIsLost) {
    // launch() is not used, because it runs the first frame itself and the service has to be
    // replaced before that frame.
    startSession(0);
    game::installNoSocialService(rt());
    step();
    store.setInt("record", 7000);
    pressRanks();
    step(3);
    // Having no service ends like a refused sign-in: the state rests at 1, and the notice flag
    // stays 0 despite a record of 7000.
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(local(), nullptr);
    EXPECT_EQ(store.getInt("record"), 7000);
    EXPECT_EQ(store.getInt("scrwrnng"), 0);
}

TEST(MissionAchievements, PercentOfEachGoalForEveryMissionNumber) {
    // whole(mm / N × 100) in single precision, N = 5, 10, 15, 20, 25, 30:
    // values pass 100 freely, and single precision cuts 21 / 5 to 419.
    const int goals[] = {5, 10, 15, 20, 25, 30};
    // The percentages stand in the order of the goals above, so index i picks the same goal in
    // both arrays.
    struct Row {
        int mm;
        std::array<int, 6> percents;
    };
    // Fractions are cut, not rounded: 7 / 15 is 46.67 %, and the table has 46.
    const Row rows[] = {
        {0, {0, 0, 0, 0, 0, 0}},
        {1, {20, 10, 6, 5, 4, 3}},
        {2, {40, 20, 13, 10, 8, 6}},
        {3, {60, 30, 20, 15, 12, 10}},
        {4, {80, 40, 26, 20, 16, 13}},
        {5, {100, 50, 33, 25, 20, 16}},
        {6, {120, 60, 40, 30, 24, 20}},
        {7, {140, 70, 46, 35, 28, 23}},
        {8, {160, 80, 53, 40, 32, 26}},
        {9, {180, 90, 60, 45, 36, 30}},
        {10, {200, 100, 66, 50, 40, 33}},
        {11, {220, 110, 73, 55, 44, 36}},
        {12, {240, 120, 80, 60, 48, 40}},
        {13, {260, 130, 86, 65, 52, 43}},
        {14, {280, 140, 93, 70, 56, 46}},
        {15, {300, 150, 100, 75, 60, 50}},
        {16, {320, 160, 106, 80, 64, 53}},
        {17, {340, 170, 113, 85, 68, 56}},
        {18, {360, 180, 120, 90, 72, 60}},
        {19, {380, 190, 126, 95, 76, 63}},
        {20, {400, 200, 133, 100, 80, 66}},
        {21, {419, 209, 140, 104, 84, 70}},
        {22, {440, 220, 146, 110, 88, 73}},
        {23, {460, 230, 153, 115, 92, 76}},
        {24, {480, 240, 160, 120, 96, 80}},
        {25, {500, 250, 166, 125, 100, 83}},
        {26, {520, 260, 173, 130, 104, 86}},
        {27, {540, 270, 180, 135, 108, 90}},
        {28, {560, 280, 186, 140, 112, 93}},
        {29, {580, 290, 193, 145, 116, 96}},
        {30, {600, 300, 200, 150, 120, 100}},
        {31, {620, 310, 206, 155, 124, 103}},
        {32, {640, 320, 213, 160, 128, 106}},
        {33, {660, 330, 220, 165, 132, 110}},
        {34, {680, 340, 226, 170, 136, 113}},
        {35, {700, 350, 233, 175, 140, 116}},
        {36, {720, 360, 240, 180, 144, 120}},
        {37, {740, 370, 246, 185, 148, 123}},
        {38, {760, 380, 253, 190, 152, 126}},
        {39, {780, 390, 260, 195, 156, 130}},
        {40, {800, 400, 266, 200, 160, 133}},
        {41, {820, 410, 273, 205, 164, 136}},
    };
    for (const Row& r : rows)
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(game::missionAchievementPercent(r.mm, goals[i]), r.percents[i]) << "mm " << r.mm << " over " << goals[i];
}

}  // namespace
