// The desktop sandbox video service on its own: loads ready after a delay,
// videos that end watched or skipped as told, the viewer's Skip, failures,
// and how events reach the listeners.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/sandbox_video_ads.h"

namespace {

using Ending = plat::SandboxVideoAds::Ending;

// Plays the sandbox video service against a clock that the tests move by hand, and compares the
// events it hands out as lines of text. The recorder writes one line for each callback, at() sets
// the time and pumps, and take() removes what has been heard so far. A unit is loaded, becomes
// ready two seconds later, is used up by showing it, and ends with its closing events.
class Recorder : public plat::VideoAdListener {
public:
    std::vector<std::string> log;
    void onRewardedLoaded(const std::string& u) override { log.push_back("loaded " + u); }
    void onRewardedLoadFailed(const std::string& u, int e) override { log.push_back("load failed " + u + " " + std::to_string(e)); }
    void onRewardedShowFailed(const std::string& u, int e) override { log.push_back("show failed " + u + " " + std::to_string(e)); }
    void onRewardReceived(const std::string& u) override { log.push_back("reward " + u); }
    void onRewardedDismissed(const std::string& u) override { log.push_back("dismissed " + u); }
    void onInterstitialLoaded(const std::string& u) override { log.push_back("inter loaded " + u); }
    void onInterstitialLoadFailed(const std::string& u, int e) override { log.push_back("inter load failed " + u + " " + std::to_string(e)); }
    void onInterstitialShowFailed(const std::string& u, int e) override { log.push_back("inter show failed " + u + " " + std::to_string(e)); }
    void onInterstitialHidden(const std::string& u) override { log.push_back("hidden " + u); }
};

class Sandbox : public ::testing::Test {
protected:
    // The body runs after the members below are built, so the recorder is complete when it is
    // subscribed.
    Sandbox() { ads.subscribe(recorder); }
    // Moves the clock on and hands out what is due.
    void at(double t) {
        // The clock has to move before the pump, which decides by the current time what is due.
        now = t;
        ads.pump();
    }
    std::vector<std::string> take() {
        std::vector<std::string> out;
        // The swap leaves the log empty, so the next check sees only events that came after this
        // one.
        out.swap(recorder.log);
        return out;
    }

    double now = 0;
    plat::SandboxVideoAds ads{[this] { return now; }};
    Recorder recorder;
};

TEST_F(Sandbox, ALoadIsReadyTwoSecondsAfterItWasAskedFor) {
    ads.loadRewarded("r");
    at(1.9);
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(ads.rewardedReady("r"));
    at(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"loaded r"}));
    EXPECT_TRUE(ads.rewardedReady("r"));
    EXPECT_FALSE(ads.interstitialReady("r")) << "a rewarded unit is not an interstitial";
    ads.loadRewarded("r");  // already loaded: nothing new
    // A second load would have reported by 4, two seconds after it was asked for at 2, so silence
    // at 5 shows that there was none.
    at(5);
    EXPECT_TRUE(take().empty());
}

// One way for a video to end. skipAt is a time on the test's clock, while endsAt counts from the
// showing, which happens at 2: an endsAt of 5 means the events are due at 7.
struct EndCase {
    bool rewarded;
    Ending ending;
    double skipAt;  // the viewer presses Skip then; below 0: never
    double endsAt;
    std::vector<std::string> events;
};

// Lets the test library print a failing case in words.
std::ostream& operator<<(std::ostream& os, const EndCase& c) {
    return os << (c.rewarded ? "rewarded" : "interstitial") << (c.ending == Ending::Watch ? " watch" : " skip")
              << (c.skipAt >= 0 ? " skip pressed" : "");
}

class Endings : public Sandbox, public ::testing::WithParamInterface<EndCase> {};

TEST_P(Endings, AVideoPlaysThenEndsAsTold) {
    const EndCase& c = GetParam();
    ads.settings.ending = c.ending;
    if (c.rewarded) ads.loadRewarded("u");
    else ads.loadInterstitial("u");
    at(2);
    // Drops the loaded event, so that only the ending is compared later.
    take();
    if (c.rewarded) ads.showRewarded("u");
    else ads.showInterstitial("u");
    EXPECT_FALSE(c.rewarded ? ads.rewardedReady("u") : ads.interstitialReady("u")) << "used up by showing it";
    at(2.5);
    ASSERT_TRUE(ads.playing());
    EXPECT_EQ(ads.playing()->rewarded, c.rewarded);
    // The video lasts five seconds and was shown at 2, so half a second later 4.5 are left.
    EXPECT_DOUBLE_EQ(ads.playing()->secondsLeft, 4.5);
    if (c.skipAt >= 0) {
        at(c.skipAt);
        ads.skip();
    }
    // With Skip pressed at 3.0 and endsAt at 1.01 this is 3.0 again, and the closing event may
    // already have come. That is why the check for silence below leaves such cases out.
    at(2 + c.endsAt - 0.01);
    if (c.skipAt < 0) {
        EXPECT_TRUE(take().empty()) << "too early";
    }
    at(2 + c.endsAt);
    EXPECT_EQ(take(), c.events);
    EXPECT_FALSE(ads.playing());
}

// A watched rewarded video gives its reward before it is dismissed, and a skipped one is only
// dismissed. An interstitial reports the same hidden event whether it was watched or skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, Endings,
    ::testing::Values(EndCase{true, Ending::Watch, -1, 5, {"reward u", "dismissed u"}},
                      EndCase{true, Ending::Skip, -1, 2, {"dismissed u"}},
                      EndCase{true, Ending::Watch, 3.0, 1.01, {"dismissed u"}},  // Skip pressed a second in
                      EndCase{false, Ending::Watch, -1, 5, {"hidden u"}},
                      EndCase{false, Ending::Skip, -1, 2, {"hidden u"}}));

TEST_F(Sandbox, ShowingWhatIsNotThereFails) {
    ads.showRewarded("r");
    // The failure is handed out by the pump like any other event, not from inside the show call.
    at(0.1);
    EXPECT_EQ(take(), (std::vector<std::string>{"show failed r " + std::to_string(plat::kAdErrorNotReady)}));

    ads.loadRewarded("r");
    ads.loadInterstitial("i");
    at(2.1);
    take();
    ads.showRewarded("r");
    ads.showInterstitial("i");  // a video is on the screen already
    at(2.2);
    EXPECT_EQ(take(), (std::vector<std::string>{"inter show failed i " + std::to_string(plat::kAdErrorBusy)}));
    // Being refused because the screen is busy does not use the video up, so it can still be shown
    // later.
    EXPECT_TRUE(ads.interstitialReady("i"));

    ads.settings.fill = false;
    // Showing "r" used it up, so this is a real new load. Asked for at 2.2, it fails two seconds
    // later, at 4.2.
    ads.loadRewarded("r");
    at(4.2);
    EXPECT_EQ(take(), (std::vector<std::string>{"load failed r " + std::to_string(plat::kAdErrorNoFill)}));
    EXPECT_FALSE(ads.rewardedReady("r"));
}

TEST_F(Sandbox, EveryListenerHearsEveryEventUntilItLeaves) {
    Recorder second;
    ads.subscribe(second);
    ads.loadInterstitial("i");
    at(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"inter loaded i"}));
    EXPECT_EQ(second.log, (std::vector<std::string>{"inter loaded i"}));
    // Leaves before the video is shown, so its log stays at the one loaded event while the first
    // recorder hears the ending.
    ads.unsubscribe(second);
    ads.showInterstitial("i");
    at(10);
    EXPECT_EQ(take(), (std::vector<std::string>{"hidden i"}));
    EXPECT_EQ(second.log.size(), 1u);
}

// A listener that asks for the next video from inside an event hears of it
// in a later pump, never in the middle of the one handing out events.
TEST_F(Sandbox, WhatAListenerCausesComesInALaterPump) {
    struct Reloader : Recorder {
        plat::SandboxVideoAds* ads = nullptr;
        void onRewardedDismissed(const std::string& u) override {
            // Writes the dismissal down first, so the log keeps the order in which things
            // happened.
            Recorder::onRewardedDismissed(u);
            ads->loadRewarded(u);
            ads->showRewarded(u);  // not loaded yet: fails
            ads->pump();           // nothing from inside a pump
        }
    } reloader;
    // Inside the struct this pointer hides the fixture's ads, and it has to be set before the
    // first dismissal uses it.
    reloader.ads = &ads;
    ads.subscribe(reloader);
    ads.loadRewarded("r");
    at(2);
    ads.showRewarded("r");
    at(7);
    // At 7 the handler has asked for a load, a show and a pump, yet the log still ends with the
    // dismissal.
    EXPECT_EQ(reloader.log, (std::vector<std::string>{"loaded r", "reward r", "dismissed r"}));
    at(7.01);
    EXPECT_EQ(reloader.log.back(), "show failed r " + std::to_string(plat::kAdErrorNotReady));
    // The load was asked for at 7, so it is ready at 9. The failed show in between did not cancel
    // it.
    at(9);
    EXPECT_EQ(reloader.log.back(), "loaded r");
}

}  // namespace
