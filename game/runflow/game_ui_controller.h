#pragma once
// The in-run canvas's controller (on the canvas "hud"): turns the canvas
// buttons into actions (pause, resume, continue by video, home, play again),
// pauses the run when the window loses or regains focus, carries the outcome
// of a continue video into the run, and picks the next scene when the run's
// end panels close.
#include <string>

#include "engine/core/class_info.h"
#include "engine/time/routines.h"

namespace game {

struct ClassValues;

class GameUiController : public eng::ComponentOf<GameUiController> {
public:
    static constexpr const char* kClassName = "GameUiController";
    static void describe(eng::ClassBuilder<GameUiController>& b);

    // videoWatched codes posted by the video flow.
    static constexpr int kVideoRewarded = 4;
    static constexpr int kVideoNotRewarded = 8;
    static constexpr int kVideoResumeCountdown = 16;
    static constexpr float kVideoWait = 3;  // the countdown runs again this long after a video request

    int adState = 0;      // 0 continue video or run-end interstitial, 2 mission-success interstitial
    int willGetHome = 0;  // 1: the end panels lead home
    int autopaused = 0;   // 1: the auto-pause countdown opens after autotime frames
    int autotime = 0;

    void start() override;
    void update() override;

    void PressedButton(const std::string& name);
    void GetLevelUpAd();
    void GetInterAd();
    void GetGoonVideo();
    void CheckNextScene();
    void CheckMssnFail() { CheckNextScene(); }
    void CheckMssnSuccess();
    void OnApplicationFocus(int focused);
    void OnApplicationPause(int paused);

private:
    ClassValues& values() const;
    eng::GameObject* panel(const char* name) const { return object().child(name); }
    eng::GameObject* countdown() const { return object().find("continue/items/bg/time/in"); }
    void focusChanged();
    eng::Routine videoWait();
    static constexpr int kHeldForVideo = 1;
    static constexpr int kHeldForFocus = 2;
    void holdCountdown(int reason, bool held);
    int countdownHolds_ = 0;
};

}  // namespace game
