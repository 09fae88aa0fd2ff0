// The continue offer after a crash: tickets at doubling prices, the
// countdown that ends the run when nothing is bought, the continue by video
// through the sandbox video service, and the offer's texts.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/runflow/runflow_fixture.h"

namespace runflowtest {
namespace {

// Plays the continue offer from crash to outcome: a crash halts the run, the offer opens, and then
// tickets, a watched video or the countdown decide. The manager's scid shows the result: 1 while
// the offer waits, 0 once a continue is granted, 2 when the run is finished and stored. Tickets,
// coins, records and the used video continue live in the store, so tests seed it before startRun
// and read it back afterwards. The countdown is an animation whose speed is 0 while it is held and
// 1 while it runs.
class ContinueOffer : public RunFlowFixture {
protected:
    eng::GameObject* countdown() { return ui("continue/items/bg/time/in"); }
    float countdownSpeed() { return countdown()->get<eng::Animator>()->speed; }
    // Needs a crash before it and enough tickets for the current price. A failed ASSERT only
    // leaves this helper, not the test that called it, so the caller carries on after the failure
    // is recorded.
    void buyContinue() {
        waitForOffer();
        step(30);
        tap(ui("continue/items/bg/free"));
        ASSERT_TRUE(stepUntil([&] { return manager().scid == 0; }, 60)) << "the continue was not granted";
    }
};

TEST_F(ContinueOffer, FiveTicketContinuesCostOneTwoFourEightSixteenAndTheSixthCrashEndsTheRun) {
    store.setInt("kvtckt", 31);  // exactly the five prices
    startRun();
    int tickets = 31;
    for (int price : {1, 2, 4, 8, 16}) {
        // Adds the price to each failure message inside the loop, since all five rounds fail on
        // the same lines.
        SCOPED_TRACE("price " + std::to_string(price));
        crash(100, 2);
        waitForOffer();
        EXPECT_EQ(text(ui("continue/items/bg/free/txt")), std::to_string(price));
        EXPECT_EQ(manager().gopizza, price);
        EXPECT_FALSE(shown(ui("onfree")));
        step(30);
        tap(ui("continue/items/bg/free"));
        tickets -= price;
        // The tickets are gone right after the tap, before the continue itself is granted some
        // frames later.
        EXPECT_EQ(store.getInt("kvtckt"), tickets);
        ASSERT_TRUE(stepUntil([&] { return manager().scid == 0; }, 60));
        EXPECT_FALSE(offerShown());
        EXPECT_TRUE(shown(ui("onfree")));
        const float x = riderX();
        step(10);
        // Ten frames at the normal speed of 11 make 110, so the rider is back at full speed and
        // not merely moving.
        EXPECT_FLOAT_EQ(riderX() - x, 110) << "the rider rides on";
    }
    EXPECT_EQ(store.getInt("kvtckt"), 0);

    crash(700, 9);
    // No offer will open here, so the test rides out the time one would need and then checks that
    // the results came instead.
    step(kOfferFrames);
    EXPECT_FALSE(offerShown()) << "no sixth offer";
    EXPECT_TRUE(resultsShown());
    EXPECT_EQ(manager().scid, 2);
    // The record is the 700 of the last crash; the five crashes before it were continued.
    EXPECT_EQ(store.getInt("record"), 700);
}

struct TooFewCase {
    int tickets;
    int bought;  // continues bought before the one that is too dear
};

std::ostream& operator<<(std::ostream& os, const TooFewCase& c) {
    return os << c.tickets << " tickets, " << c.bought << " bought";
}

class TooFewTickets : public ContinueOffer, public ::testing::WithParamInterface<TooFewCase> {};

TEST_P(TooFewTickets, NothingIsBoughtAndTheCountdownEndsTheRun) {
    store.setInt("kvtckt", GetParam().tickets);
    startRun();
    for (int i = 0; i < GetParam().bought; ++i) {
        crash(50, 1);
        buyContinue();
    }
    crash(400, 5);
    waitForOffer();
    // Read after the earlier purchases, so the checks below compare with what is left: 6 tickets
    // less prices 1 and 2 leave 3.
    const int tickets = store.getInt("kvtckt");
    // Guards the table: a row with enough tickets would buy a continue and test something else.
    ASSERT_LT(tickets, manager().gopizza);
    step(30);
    tap(ui("continue/items/bg/free"));
    EXPECT_EQ(store.getInt("kvtckt"), tickets);
    EXPECT_TRUE(offerShown());
    EXPECT_EQ(manager().scid, 1);

    // Seeded with the digit on screen, which also keeps back() valid in the loop. A digit is added
    // only when it changes, so many frames of 5 followed by 4 give just "5", "4".
    std::vector<std::string> digits{text(ui("continue/items/bg/time/in/num"))};
    const bool ended = stepUntil(
        [&] {
            const std::string d = text(ui("continue/items/bg/time/in/num"));
            if (d != digits.back()) digits.push_back(d);
            return resultsShown();
        },
        kCountdownFrames);
    ASSERT_TRUE(ended) << "the countdown did not end the run";
    EXPECT_EQ(digits, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(manager().scid, 2);
    EXPECT_EQ(store.getInt("kvtckt"), tickets);
    EXPECT_FALSE(shown(hud()));
}

INSTANTIATE_TEST_SUITE_P(Offers, TooFewTickets,
                         ::testing::Values(TooFewCase{0, 0},    // the first offer costs 1
                                           TooFewCase{2, 1},    // 1 left for a price of 2
                                           TooFewCase{6, 2}));  // 3 left for a price of 4

struct StoreCase {
    // The expected record is the larger of the old record and the score.
    int record, score, coins, expectedRecord;
};

std::ostream& operator<<(std::ostream& os, const StoreCase& c) {
    return os << "record " << c.record << " score " << c.score;
}

class RunStored : public ContinueOffer, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(RunStored, OnceWithTheRecordOnlyRising) {
    const StoreCase& c = GetParam();
    store.setInt("record", c.record);
    store.setInt("gold", 40);
    store.setInt("ttlgld", 1000);
    startRun();
    crash(c.score, c.coins);
    // Nothing is bought, so the wait covers both the delay of the offer and the whole countdown.
    ASSERT_TRUE(stepUntil([&] { return resultsShown(); }, kOfferFrames + kCountdownFrames));
    EXPECT_EQ(store.getInt("record"), c.expectedRecord);
    EXPECT_EQ(store.getInt("gold"), 40 + c.coins);
    EXPECT_EQ(store.getInt("ttlgld"), 1000 + c.coins);

    // The run is over: finishing again, or the continue's end, stores nothing.
    for (const char* again : {"TimeFailed", "EndAfterContinue", "EndAfterNull", "DirectFinalScene", "Goon"})
        eng::send(camera(), eng::Name(again));
    step(10);
    EXPECT_EQ(store.getInt("gold"), 40 + c.coins);
    EXPECT_EQ(store.getInt("ttlgld"), 1000 + c.coins);
    EXPECT_EQ(manager().scid, 2);
}

// At the top of the range a run's coins and score stop there: a sum never
// wraps round to a negative count.
TEST_F(ContinueOffer, CoinsAndScoreAtTheTopOfTheRangeStopThereInsteadOfWrapping) {
    // Three coins would pass the top of the range by 2 here and by 1 in the total below. Signed
    // overflow is undefined in C++, so the sum must be limited before it is made.
    store.setInt("gold", INT_MAX - 1);
    store.setInt("ttlgld", INT_MAX - 2);
    startRun();
    // The points start one below the maximum, and the score ticks that follow must stop at
    // INT_MAX.
    values().point = INT_MAX - 1;
    step(12);  // two score ticks
    EXPECT_EQ(values().point, INT_MAX);
    crash(INT_MAX, 3);
    ASSERT_TRUE(stepUntil([&] { return resultsShown(); }, kOfferFrames + kCountdownFrames));
    EXPECT_EQ(store.getInt("gold"), INT_MAX);
    EXPECT_EQ(store.getInt("ttlgld"), INT_MAX);
    EXPECT_EQ(store.getInt("record"), INT_MAX);
}

INSTANTIATE_TEST_SUITE_P(Records, RunStored,
                         ::testing::Values(StoreCase{100, 250, 7, 250},   // beaten
                                           StoreCase{300, 250, 7, 300},   // not beaten
                                           StoreCase{250, 250, 0, 250})); // equalled: stays

// ---- the continue by video ------------------------------------------------

struct VideoCase {
    // How the sandbox ends the video it shows; each test run sets it before the tap that starts
    // the video.
    plat::SandboxVideoAds::Ending ending;
    bool continued;
};

std::ostream& operator<<(std::ostream& os, const VideoCase& c) { return os << (c.continued ? "watched" : "skipped"); }

class ContinueVideo : public ContinueOffer, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(ContinueVideo, AWatchedVideoContinuesASkippedOneEndsTheRun) {
    store.setInt("kvtckt", 5);
    startRun();
    // Two seconds are 120 frames, so 125 leave a small margin.
    step(125);  // the video controller's first video is ready two seconds in
    ASSERT_EQ(values().videoAdReady, 1);
    sandbox().settings.ending = GetParam().ending;
    crash(200, 3);
    waitForOffer();
    step(30);
    EXPECT_TRUE(shown(ui("continue/items/bg/video/rew")));
    EXPECT_FALSE(shown(ui("continue/items/bg/video/load")));

    tap(ui("continue/items/bg/video"));
    // The value stays 7 while the video is up and must be back at 0 after it closes.
    EXPECT_EQ(values().watchState, 7);
    EXPECT_EQ(rt().clock.timeScale(), 0) << "the game waits behind the video";
    EXPECT_EQ(countdownSpeed(), 0);
    ASSERT_TRUE(sandbox().playing());
    // The video has to end although the game's time scale is 0, so its length cannot depend on
    // scaled game time.
    ASSERT_TRUE(stepUntil([&] { return !sandbox().playing(); }, 400));
    // One more frame lets the game take in the end of the video before the clock and watchState
    // are checked.
    step();
    EXPECT_EQ(rt().clock.timeScale(), 1);
    EXPECT_EQ(values().watchState, 0);

    if (GetParam().continued) {
        ASSERT_TRUE(stepUntil([&] { return manager().scid == 0; }, 60));
        EXPECT_EQ(store.getInt("countinue"), 1);
        EXPECT_EQ(store.getInt("kvtckt"), 5) << "the video paid";
        EXPECT_FALSE(offerShown());
        // After a continue by video the next crash goes straight to the results.
        crash(300, 4);
        step(kOfferFrames);
        EXPECT_FALSE(offerShown());
        EXPECT_TRUE(resultsShown());
    } else {
        // A skipped video leads to the results within ten frames, without waiting for the rest of
        // the countdown.
        ASSERT_TRUE(stepUntil([&] { return resultsShown(); }, 10));
        EXPECT_EQ(store.getInt("countinue"), 0);
        EXPECT_EQ(store.getInt("record"), 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, ContinueVideo,
                         ::testing::Values(VideoCase{plat::SandboxVideoAds::Ending::Watch, true},
                                           VideoCase{plat::SandboxVideoAds::Ending::Skip, false}));

TEST_F(ContinueOffer, TheVideoButtonWorksOncePerRun) {
    startRun();
    step(125);
    crash(200, 3);
    waitForOffer();
    step(30);
    tap(ui("continue/items/bg/video"));
    // One wait covers both the video and the continue that follows it.
    ASSERT_TRUE(stepUntil([&] { return manager().scid == 0; }, 600));
    ASSERT_EQ(store.getInt("countinue"), 1);
    // With a second video ready, the refusal below cannot be put down to having nothing to show.
    step(130);  // the next video is ready
    ASSERT_EQ(values().videoAdReady, 1);

    const int shows = sandbox().showsAsked();
    // The speed is set to 1 by hand, so a press that held the countdown would be seen as 0.
    countdown()->get<eng::Animator>()->speed = 1;
    // The offer has closed after the continue, so the press goes to the HUD as a message and not
    // as a tap on the button.
    eng::send(hud(), eng::Name("PressedButton"), eng::MessageArg{std::string("video")});
    step();
    EXPECT_EQ(sandbox().showsAsked(), shows);
    EXPECT_EQ(values().watchState, 0);
    EXPECT_EQ(rt().clock.timeScale(), 1);
    EXPECT_EQ(countdownSpeed(), 1);
}

TEST_F(ContinueOffer, TheVideoButtonWaitsForAVideoAndTheCountdownGoesOnWhenNoneCame) {
    startRun();
    // Crashing right after the start gets the offer open before the two seconds the first video
    // needs.
    crash(60, 0);  // before the first video is loaded
    waitForOffer();
    step(2);
    EXPECT_EQ(values().videoAdReady, 0);
    EXPECT_TRUE(shown(ui("continue/items/bg/video/load")));
    EXPECT_FALSE(shown(ui("continue/items/bg/video/rew")));
    EXPECT_FALSE(shown(ui("continue/items/bg/video/tch")));

    // Pressed while loading: no video to show, so the countdown stands for
    // three seconds and then goes on.
    tap(ui("continue/items/bg/video"));
    step();
    // Unlike with a playing video, the game clock keeps running; only the countdown is held.
    EXPECT_EQ(rt().clock.timeScale(), 1);
    EXPECT_EQ(countdownSpeed(), 0);
    // The position in the animation is compared as well as its speed, so a countdown that jumped
    // or restarted during the hold would be caught.
    const float at = countdown()->get<eng::Animator>()->stateTime();
    // Three seconds are 180 frames. With the single step above this makes 171, still held; the
    // next 12 bring it to 183, past the deadline.
    step(170);
    EXPECT_EQ(countdownSpeed(), 0);
    EXPECT_FLOAT_EQ(countdown()->get<eng::Animator>()->stateTime(), at);
    step(12);
    EXPECT_EQ(countdownSpeed(), 1);

    // Meanwhile the video arrived and the button shows it.
    EXPECT_EQ(values().videoAdReady, 1);
    EXPECT_TRUE(shown(ui("continue/items/bg/video/rew")));
    EXPECT_TRUE(shown(ui("continue/items/bg/video/tch")));
    EXPECT_FALSE(shown(ui("continue/items/bg/video/load")));
    // The countdown picks up where it stood and, with no further press, still ends the run.
    EXPECT_TRUE(stepUntil([&] { return resultsShown(); }, kCountdownFrames));
}

struct TextCase {
    int lan;
    const char* caption;
    const char* video;
};

std::ostream& operator<<(std::ostream& os, const TextCase& c) { return os << "lan " << c.lan; }

class OfferTexts : public ContinueOffer, public ::testing::WithParamInterface<TextCase> {};

TEST_P(OfferTexts, InThePlayersLanguage) {
    // The language, the tickets and the picture number are all stored before the run starts and
    // read back from the offer's elements.
    store.setInt("lan", GetParam().lan);
    store.setInt("kvtckt", 12);
    store.setInt("scoud", 2);
    startRun();
    crash(60, 0);
    waitForOffer();
    step();
    EXPECT_EQ(text(ui("continue/items/bgon/capbg/cap")), GetParam().caption);
    EXPECT_EQ(text(ui("continue/items/bgon/video/txt")), GetParam().video);
    EXPECT_EQ(text(ui("continue/items/have/in")), "12");
    EXPECT_EQ(text(ui("continue/items/bg/gem/txt")), "12");
    const auto* picture = ui("continue/items/bgon/char")->get<eng::Image>();
    // The stored "scoud" value 2 becomes the number at the end of the picture's path.
    EXPECT_EQ(picture->sprite.path, "textures/continue/char2");
    // The picture is enabled exactly when its sprite exists, so this check holds with or without
    // that texture among the resources.
    EXPECT_EQ(picture->enabled(), rt().resources.hasSprite("textures/continue/char2"));
}

// Values 9 and -1 match no language and fall back to the texts of language 0.
INSTANTIATE_TEST_SUITE_P(Languages, OfferTexts,
                         ::testing::Values(TextCase{0, "Continue ?", "Free"}, TextCase{1, "Devam ?", "Bedava"},
                                           TextCase{2, "Fortsetzen ?", "Kostenlos"},
                                           TextCase{6, "继续 ?", "免费"}, TextCase{8, "계속 ?", "무료"},
                                           TextCase{9, "Continue ?", "Free"}, TextCase{-1, "Continue ?", "Free"}));

}  // namespace
}  // namespace runflowtest
