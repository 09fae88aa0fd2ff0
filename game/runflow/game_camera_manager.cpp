#include "game/runflow/game_camera_manager.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"

namespace game {

using namespace eng::literals;

void GameCameraManager::describe(eng::ClassBuilder<GameCameraManager>& b) {
    b.field("endCnvs", &GameCameraManager::endCnvs);
    b.field("road", &GameCameraManager::road);
    b.field("gameCnvs", &GameCameraManager::gameCnvs);
    b.field("bares", &GameCameraManager::bares);
    b.field("btnso", &GameCameraManager::btnso);
    b.field("beso", &GameCameraManager::beso);
    b.field("clps", &GameCameraManager::clps);
    b.message<&GameCameraManager::SetCmState>("SetCmState");
    b.message<&GameCameraManager::GameFailed>("GameFailed");
}

ClassValues& GameCameraManager::values() const { return rt().context<ClassValues>(); }

void GameCameraManager::awake() {
    rt().store().setInt("countinue", 0);
    values().isMagnet = 0;
    anim = eng::ObjRef(&object());
}

void GameCameraManager::start() { gopizza = 0; }

void GameCameraManager::play(eng::Name state) {
    if (eng::Animator* a = anim.get()) a->play(state);
}

void GameCameraManager::SetCmState(int code) {
    switch (code) {
        case 1: play("left"_n); break;
        case 2: play("mright"_n); break;
        case 3: play("right"_n); break;
        case 4: play("mleft"_n); break;
        case 5:
            // Up the ramp: the rider slows and takes no input until it lands.
            play("bonco"_n);
            eng::send(sceneRoot(), "MissFinished"_n);
            break;
        case 6:
            play("boget"_n);
            eng::send(sceneRoot(), "HighSpeed"_n);
            break;
        case 7: missionCelebration(); break;
        case 8: play("jumpi"_n); break;
        case 40: play("hml"_n); break;
        case 41: play("hlm"_n); break;
        case 42: play("hmr"_n); break;
        case 43: play("hrm"_n); break;
        case -2:
            if (roid == 0) {
                play("gor"_n);
                roid = 1;
            } else if (roid == -1) {
                play("golmid"_n);
                roid = 0;
            }
            break;
        case -1:
            if (roid == 0) {
                play("goleft"_n);
                roid = -1;
            } else if (roid == 1) {
                play("gormid"_n);
                roid = 0;
            }
            break;
        default: break;
    }
}

void GameCameraManager::missionCelebration() {
    cleanBar();
    play("missuc"_n);
    if (eng::GameObject* confetti = rt().resources.prefab("objects/confet")) {
        eng::GameObject* c = rt().world.instantiate(*confetti, &object());
        c->setLocalPosition({0, 0, 0});
        c->setLocalEuler({0, 0, 0});
    }
    eng::send(sceneRoot(), "MissFinished"_n);
}

void GameCameraManager::cleanBar() {
    if (bocnt > 0) eng::send(bares, "ClearBars"_n);
}

void GameCameraManager::GameFailed(const std::vector<int>& summary) {
    eng::send(sceneRoot(), "SetStay"_n);
    // A second report of the same halt changes nothing more.
    if (scid != kRunning) return;
    scid = kHalted;
    infos = summary;
    if (eng::AudioSource* s = beso.get(); s && clps.size() > kCrashClip) s->playOneShot(clps[kCrashClip]);
}

}  // namespace game
