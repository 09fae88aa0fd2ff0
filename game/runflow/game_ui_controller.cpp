#include "game/runflow/game_ui_controller.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/core/saturating.h"
#include "game/core/scene_ids.h"
#include "game/runflow/mission_catalogue.h"
#include "game/runflow/panels.h"
#include "game/services/video_service.h"

namespace game {

using namespace eng::literals;

namespace {

constexpr int kPaused = 2;  // gameid while the run is paused

}  // namespace

void GameUiController::describe(eng::ClassBuilder<GameUiController>& b) {
    b.field("adState", &GameUiController::adState);
    b.field("willGetHome", &GameUiController::willGetHome);
    b.field("autopaused", &GameUiController::autopaused);
    b.field("autotime", &GameUiController::autotime);
    b.message<&GameUiController::PressedButton>("PressedButton");
    b.message<&GameUiController::GetLevelUpAd>("GetLevelUpAd");
    b.message<&GameUiController::GetInterAd>("GetInterAd");
    b.message<&GameUiController::GetGoonVideo>("GetGoonVideo");
    b.message<&GameUiController::CheckNextScene>("CheckNextScene");
    b.message<&GameUiController::CheckMssnFail>("CheckMssnFail");
    b.message<&GameUiController::CheckMssnSuccess>("CheckMssnSuccess");
    b.message<&GameUiController::OnApplicationFocus>("OnApplicationFocus");
    b.message<&GameUiController::OnApplicationPause>("OnApplicationPause");
}

ClassValues& GameUiController::values() const { return rt().context<ClassValues>(); }

void GameUiController::start() {
    values().gameid = 0;
    rt().store().setInt("countinue", 0);
    checkInterstitialLoaded(rt());
}

void GameUiController::update() {
    ClassValues& v = values();
    switch (v.videoWatched) {
        case kVideoResumeCountdown:
            v.videoWatched = 0;
            holdCountdown(kHeldForVideo, false);
            break;
        case kVideoNotRewarded:
            v.videoWatched = 0;
            eng::send(rt().mainCamera(), "DirectFinalScene"_n);  // the run ends without a continue
            break;
        case kVideoRewarded:
            v.videoWatched = 0;
            rt().store().setInt("countinue", addSaturated(rt().store().getInt("countinue"), 1));
            eng::send(panel("continue"), "SetMaxRewVideo"_n);
            break;
        default: break;
    }
    if (autopaused == 1) {
        if (autotime <= 0) {
            panels::show(panel("auto"));
            autopaused = 0;
        } else {
            --autotime;
        }
    }
}

void GameUiController::PressedButton(const std::string& name) {
    ClassValues& v = values();
    if (name == "ps") {
        v.gameid = kPaused;
        panels::hide(panel("onfree"));
        eng::send(rt().mainCamera(), "SetGamePause"_n);
    } else if (name == "resume") {
        v.gameid = 0;
        panels::play(panel("pause"), eng::Name(panels::kClose));  // its end resumes the run
    } else if (name == "mesume") {
        panels::play(panel("mause"), eng::Name(panels::kClose));
    } else if (name == "video") {
        // One continue by video per run.
        if (rt().store().getInt("countinue") > 0) return;
        holdCountdown(kHeldForVideo, true);
        GetGoonVideo();
    } else if (name == "home") {
        v.gameid = 0;
        eng::send(&object(), "SaveAchValues"_n);
        rt().requestScene(kHomeScene);
    } else if (name == "play") {
        rt().requestScene(kRunScene);
    } else if (name == "retry") {
        v.timeMission = 0;
        rt().requestScene(kRunScene);
    } else if (name == "next") {
        // The success panel closes; its closing clip leads on to the map.
        panels::play(panel("mssnsuccess"), eng::Name(panels::kClose));
    }
}

void GameUiController::GetGoonVideo() {
    adState = 0;
    requestRewardedVideo(rt(), kForGoon);
    rt().routines.start(*this, videoWait());
}

// Without an answer from the video service the countdown goes on again; the
// video itself holds game time while it plays, so this waits for its end.
eng::Routine GameUiController::videoWait() {
    co_await eng::WaitSeconds{kVideoWait};
    values().videoWatched = 0;
    holdCountdown(kHeldForVideo, false);
}

// The continue countdown runs only while nothing holds it: a video asked
// for, or a window without the focus (the player is away and cannot answer).
void GameUiController::holdCountdown(int reason, bool held) {
    countdownHolds_ = held ? (countdownHolds_ | reason) : (countdownHolds_ & ~reason);
    panels::setSpeed(countdown(), countdownHolds_ == 0 ? 1.0f : 0.0f);
}

void GameUiController::GetInterAd() {
    adState = 0;
    requestInterstitial(rt());
    eng::send(rt().mainCamera(), "TimeFailed"_n);
}

void GameUiController::GetLevelUpAd() {
    adState = 2;
    requestInterstitial(rt());
}

void GameUiController::CheckNextScene() { rt().requestScene(willGetHome == 1 ? kHomeScene : kRunScene); }

void GameUiController::CheckMssnSuccess() { rt().requestScene(willGetHome == 1 ? kHomeScene : kMissionMapScene); }

void GameUiController::OnApplicationFocus(int focused) {
    holdCountdown(kHeldForFocus, focused == 0);
    focusChanged();
}

void GameUiController::OnApplicationPause(int) { focusChanged(); }

// Away from the game, or back to it: the run waits behind the pause panel
// (already up when coming back) and the score stands still.
void GameUiController::focusChanged() {
    // A mission run pauses on the mission pause panel.
    eng::GameObject* pause = panel(isMission(rt().store().getInt("missid")) ? "mause" : "pause");
    if (!panels::shown(pause)) {
        panels::hide(panel("onfree"));
        eng::send(rt().mainCamera(), "SetGamePause"_n);
    }
    panels::play(pause, eng::Name(panels::kAppear));
    values().gameid = kPaused;
}

}  // namespace game
