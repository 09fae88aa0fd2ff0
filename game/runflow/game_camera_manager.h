#pragma once
// The run's state controller, on the main camera of the run scene. It plays
// the camera states that follow the scooter between lanes and owns the run's
// top-level state: 0 running, 1 halted (crashed or paused), 2 finished.
//
// For now a crash simply ends the ride: the rider stays where it stopped.
// The continue offer, pause, boosters and results build on the fields below.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"

namespace game {

struct ClassValues;

class GameCameraManager : public eng::ComponentOf<GameCameraManager> {
public:
    static constexpr const char* kClassName = "GameCameraManager";
    static void describe(eng::ClassBuilder<GameCameraManager>& b);

    static constexpr int kRunning = 0;
    static constexpr int kHalted = 1;
    static constexpr int kFinished = 2;
    static constexpr int kCrashClip = 3;  // index into clps

    // Set in the scene.
    eng::ObjRef endCnvs;   // results canvas
    eng::ObjRef road;      // the course root
    eng::ObjRef gameCnvs;  // the in-run canvas ("onfree" and the panels)
    eng::ObjRef bares;     // booster bars
    eng::CompRef<eng::AudioSource> btnso;  // first sound source
    eng::CompRef<eng::AudioSource> beso;   // second sound source
    std::vector<eng::SoundRef> clps;       // 0 magic, 1 booster ended, 2 sound code 6, 3 crash

    eng::CompRef<eng::Animator> anim;  // the camera's own animator
    int scid = kRunning;
    int roid = 0;                      // camera side offset: -1 left, 0 middle, 1 right
    std::vector<int> infos{0, 0, 0};   // run summary of the last crash or mission success
    int gopizza = 0;                   // tickets asked for the continue on offer
    std::vector<int> mms{0, 0, 0, 0, 0};  // mission statistics for the panels
    int bocnt = 0;                     // booster bars running
    int isshi = 0, istim = 0, isgx2 = 0, issx2 = 0;

    void awake() override;
    void start() override;

    void SetCmState(int code);
    void GameFailed(const std::vector<int>& summary);

private:
    ClassValues& values() const;
    eng::GameObject* sceneRoot() { return object().root(); }
    void play(eng::Name state);
    void missionCelebration();
    void cleanBar();
};

}  // namespace game
