#pragma once
// The run's state controller, on the main camera of the run scene. It plays
// the camera states that follow the scooter between lanes and owns the run's
// top-level state: 0 running, 1 halted (crashed or paused), 2 finished.
//
// A crash halts the run and, half a second later, offers a continue for
// 1, 2, 4, 8 and then 16 tickets (or a video); a declined or timed-out offer
// finishes the run: the results are stored in the profile and the results
// canvas takes over, with the chosen rider moved onto it. It also pauses and
// resumes the run, starts and ends the booster bars, and runs the mission
// success flow of a mission run.
#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/time/routines.h"

namespace game {

struct ClassValues;

class GameCameraManager : public eng::ComponentOf<GameCameraManager> {
public:
    static constexpr const char* kClassName = "GameCameraManager";
    static void describe(eng::ClassBuilder<GameCameraManager>& b);

    static constexpr int kRunning = 0;
    static constexpr int kHalted = 1;
    static constexpr int kFinished = 2;
    // Indices into clps.
    static constexpr int kMagicClip = 0;
    static constexpr int kBoosterEndedClip = 1;
    static constexpr int kStingClip = 2;
    static constexpr int kCrashClip = 3;
    static constexpr float kOfferDelay = 0.5f;
    static constexpr float kCrashShake = 3.5f;  // units the eye is thrown at most
    static constexpr float kCrashShakeSeconds = 0.35f;
    static constexpr float kCrashFlashSeconds = 0.3f;
    static constexpr int kLastPrice = 16;  // a price above 10 was the last offer

    // Set in the scene.
    eng::ObjRef endCnvs;   // results canvas
    eng::ObjRef road;      // the course root
    eng::ObjRef gameCnvs;  // the in-run canvas ("onfree" and the panels)
    eng::ObjRef bares;     // booster bars
    eng::CompRef<eng::AudioSource> btnso;  // first sound source
    eng::CompRef<eng::AudioSource> beso;   // second sound source
    std::vector<eng::SoundRef> clps;       // 0 magic, 1 booster ended, 2 sound code 6, 3 crash
    eng::SoundRef cntclp;                  // the count-in of sound code 4

    eng::CompRef<eng::Animator> anim;  // the camera's own animator
    int scid = kRunning;
    int roid = 0;                      // camera side offset: -1 left, 0 middle, 1 right
    float laneZ = 0;                   // where the camera's lane moves take it across
    // Units a second the camera goes on across when a clip that does not move
    // it sideways cut a lane move short: a lane change's pace.
    static constexpr float kSettleSpeed = 120;
    std::vector<int> infos{0, 0, 0};   // run summary of the last crash or mission success
    int gopizza = 0;                   // tickets asked for the continue on offer
    std::vector<int> mms{0, 0, 0, 0, 0};  // mission statistics for the panels
    int bocnt = 0;                     // booster bars running
    int isshi = 0, istim = 0, isgx2 = 0, issx2 = 0;

    void awake() override;
    void start() override;
    void update() override;

    void SetCmState(int code);
    void GameFailed(const std::vector<int>& summary);
    void Goon();
    void TimeFailed() { finish(); }
    void EndAfterContinue() { finish(); }
    void EndAfterNull() { finish(); }
    void DirectFinalScene() { finish(); }
    void SetGamePause();
    void GamePaused(const std::vector<int>& summary);
    void SetAutoPause();
    void Resumed();
    void AutoResumed();
    void MissSucc(const std::vector<int>& summary);
    void SetReward();
    void EndMissionMode();
    void PauseMissionMode();
    void DrawBar(int code);
    void FiniBar(int code);
    void PlaySos(int code);
    void PlayMagic();
    void CheckInterAdShown();
    // Letter and gift notices that may reach the camera; nothing to do here.
    void Ignore() {}

    // Stores the run's summary in the profile (record, coins).
    void AddWins();
    // Swaps the in-run canvas for the results and puts the rider on them.
    void WriteFinalScene();

private:
    ClassValues& values() const;
    eng::GameObject* sceneRoot() { return object().root(); }
    eng::GameObject* panel(const char* name) const;
    void play(eng::Name state);
    void playLane(eng::Name state, float z);  // a lane move, ending at z
    void settleAcross();
    void missionCelebration();
    void cleanBar();
    void finish();
    bool missionRun() const;
    void showPausePanel();
    void resume(bool showHud);
    void offerContinue();
    void fillMissionStats();
    void raiseMission();
    void showMissionPanel(const char* name);
    int* boosterFlag(int code);
    void oneShot(eng::CompRef<eng::AudioSource>& source, int clip);
    eng::Routine crashRoutine();
    void crashFeedback();
    eng::Routine magicRoutine();
    eng::Routine interstitialCheck();

    bool missionEnded_ = false;  // the mission was won or its run ended
};

}  // namespace game
