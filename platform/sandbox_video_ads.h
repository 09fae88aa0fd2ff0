#pragma once
// A stand-in video service for desktop play, tests and scripts: nothing is
// fetched from anywhere. A load is ready a short while after it is asked for
// (or fails, when told to have nothing to show); a video shown plays for a
// few seconds and then is either watched to the end (the reward, then the
// close) or skipped (the close alone), as its settings say when it ends.
// Interstitials play the same way and only ever close.
//
// Time is real time as the caller counts it (the game's frame clock), so a
// run under a script or a test is the same every time.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/video_ads.h"

namespace plat {

class SandboxVideoAds : public VideoAds {
public:
    enum class Ending { Watch, Skip };

    struct Settings {
        double loadSeconds = 2;       // a load is ready this long after it was asked for
        double videoSeconds = 5;      // a video watched to the end plays this long
        double skipAfterSeconds = 2;  // a video the viewer skips closes this long after it began
        Ending ending = Ending::Watch;
        bool fill = true;             // false: every load fails with nothing to show
    };

    // What is on the screen, for the window's stand-in picture.
    struct Playing {
        bool rewarded = false;
        std::string unit;
        double secondsLeft = 0;  // until it ends by itself
    };

    explicit SandboxVideoAds(std::function<double()> now);

    Settings settings;

    void loadRewarded(const std::string& unit) override;
    void showRewarded(const std::string& unit) override;
    void loadInterstitial(const std::string& unit) override;
    void showInterstitial(const std::string& unit) override;
    bool rewardedReady(const std::string& unit) const override;
    bool interstitialReady(const std::string& unit) const override;

    std::optional<Playing> playing() const;
    // The viewer pressed Skip: the video closes without its reward at the
    // next pump, whatever the settings say.
    void skip();

    // Loads and shows asked for so far, for tests.
    int loadsAsked() const { return loadsAsked_; }
    int showsAsked() const { return showsAsked_; }

protected:
    void advance() override;

private:
    struct Unit {
        std::string id;
        bool rewarded = false;
        bool loading = false;
        bool loaded = false;
        double readyAt = 0;
    };
    struct Show {
        bool rewarded = false;
        std::string unit;
        double startedAt = 0;
        bool skipPressed = false;
    };

    Unit& unit(const std::string& id, bool rewarded);
    Unit* find(const std::string& id, bool rewarded);
    const Unit* find(const std::string& id, bool rewarded) const;
    void load(const std::string& id, bool rewarded);
    void show(const std::string& id, bool rewarded);
    void finishShow(bool watched);

    std::function<double()> now_;
    std::vector<Unit> units_;
    std::optional<Show> show_;
    int loadsAsked_ = 0;
    int showsAsked_ = 0;
};

}  // namespace plat
