#include "game/runflow/game_camera_manager.h"

#include <algorithm>

#include "engine/anim/animator_controller.h"
#include "engine/fx/particle_emitter.h"
#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/core/saturating.h"
#include "game/progression/missions/mission_progress.h"
#include "game/rider/char_collider_controller.h"
#include "game/runflow/mission_catalogue.h"
#include "game/runflow/panels.h"
#include "game/runflow/run_journal.h"

namespace game {

using namespace eng::literals;

namespace {

constexpr int kRiding = 0;
constexpr float kLane = 30;  // lane centres at z -30, 0, +30
constexpr int kAcross = 2;   // the axis of the lane moves (z)
// Missions whose success opens the surprise box first.
constexpr int kRewardMissions[] = {7, 15, 24, 30, 40};

}  // namespace

void GameCameraManager::describe(eng::ClassBuilder<GameCameraManager>& b) {
    b.field("endCnvs", &GameCameraManager::endCnvs);
    b.field("road", &GameCameraManager::road);
    b.field("gameCnvs", &GameCameraManager::gameCnvs);
    b.field("bares", &GameCameraManager::bares);
    b.field("btnso", &GameCameraManager::btnso);
    b.field("beso", &GameCameraManager::beso);
    b.field("clps", &GameCameraManager::clps);
    b.field("cntclp", &GameCameraManager::cntclp);
    b.message<&GameCameraManager::SetCmState>("SetCmState");
    b.message<&GameCameraManager::GameFailed>("GameFailed");
    b.message<&GameCameraManager::Goon>("Goon");
    b.message<&GameCameraManager::TimeFailed>("TimeFailed");
    b.message<&GameCameraManager::EndAfterContinue>("EndAfterContinue");
    b.message<&GameCameraManager::EndAfterNull>("EndAfterNull");
    b.message<&GameCameraManager::DirectFinalScene>("DirectFinalScene");
    b.message<&GameCameraManager::SetGamePause>("SetGamePause");
    b.message<&GameCameraManager::GamePaused>("GamePaused");
    b.message<&GameCameraManager::SetAutoPause>("SetAutoPause");
    b.message<&GameCameraManager::Resumed>("Resumed");
    b.message<&GameCameraManager::AutoResumed>("AutoResumed");
    b.message<&GameCameraManager::MissSucc>("MissSucc");
    b.message<&GameCameraManager::SetReward>("SetReward");
    b.message<&GameCameraManager::EndMissionMode>("EndMissionMode");
    b.message<&GameCameraManager::PauseMissionMode>("PauseMissionMode");
    b.message<&GameCameraManager::DrawBar>("DrawBar");
    b.message<&GameCameraManager::FiniBar>("FiniBar");
    b.message<&GameCameraManager::PlaySos>("PlaySos");
    b.message<&GameCameraManager::PlayMagic>("PlayMagic");
    b.message<&GameCameraManager::CheckInterAdShown>("CheckInterAdShown");
    b.message<&GameCameraManager::Ignore>("WordTaked");
    b.message<&GameCameraManager::Ignore>("UnShowWords");
    b.message<&GameCameraManager::Ignore>("ShowWordGift");
    b.message<&GameCameraManager::Ignore>("NoGift");
    b.message<&GameCameraManager::Ignore>("AddHeeyPizza");
}

ClassValues& GameCameraManager::values() const { return rt().context<ClassValues>(); }

eng::GameObject* GameCameraManager::panel(const char* name) const {
    eng::GameObject* canvas = gameCnvs.get();
    return canvas ? canvas->child(name) : nullptr;
}

void GameCameraManager::awake() {
    rt().store().setInt("countinue", 0);
    rt().effects.setReduceMotion(rt().store().getInt("reduceMotion") == 1);
    values().isMagnet = 0;
    anim = eng::ObjRef(&object());
}

void GameCameraManager::start() { gopizza = 0; }

void GameCameraManager::update() {
    // An interstitial has just closed: the results come next.
    if (values().interAdState == 4) {
        values().interAdState = 0;
        // The interstitial of a mission success closes over the mission
        // panels, which stay: they lead on from there.
        if (!missionEnded_) WriteFinalScene();
    }
    settleAcross();
}

// A high jump's or a jump's clip that cuts a lane move short does not move
// the camera sideways: it goes on to its lane by itself, as the scooter does.
void GameCameraManager::settleAcross() {
    eng::Animator* a = anim.get();
    if (!a || !a->isActiveAndEnabled()) return;
    const eng::AnimState* clip = a->currentStateData();
    if (!clip || clip->writesOwn(eng::AnimChannel::Position, kAcross)) return;
    eng::Vec3 p = object().localPosition();
    if (p.z == laneZ) return;
    p.z = eng::moveTowards(p.z, laneZ, kSettleSpeed * rt().clock.deltaTime() * std::max(0.0f, a->speed));
    object().setLocalPosition(p);
}

void GameCameraManager::play(eng::Name state) {
    if (eng::Animator* a = anim.get()) a->play(state);
}

void GameCameraManager::playLane(eng::Name state, float z) {
    laneZ = z;
    play(state);
}

// ---- camera codes -----------------------------------------------------------

void GameCameraManager::SetCmState(int code) {
    switch (code) {
        case 1: playLane("left"_n, -kLane); break;
        case 2: playLane("mright"_n, 0); break;
        case 3: playLane("right"_n, kLane); break;
        case 4: playLane("mleft"_n, 0); break;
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
        case 40: playLane("hml"_n, 0); break;
        case 41: playLane("hlm"_n, -kLane); break;
        case 42: playLane("hmr"_n, 0); break;
        case 43: playLane("hrm"_n, kLane); break;
        case -2:
            if (roid == 0) {
                playLane("gor"_n, kLane);
                roid = 1;
            } else if (roid == -1) {
                playLane("golmid"_n, 0);
                roid = 0;
            }
            break;
        case -1:
            if (roid == 0) {
                playLane("goleft"_n, -kLane);
                roid = -1;
            } else if (roid == 1) {
                playLane("gormid"_n, 0);
                roid = 0;
            }
            break;
        default: break;
    }
}

// ---- crash, continue and finish ---------------------------------------------

void GameCameraManager::GameFailed(const std::vector<int>& summary) {
    eng::send(sceneRoot(), "SetStay"_n);
    // A second report of the same halt (or a crash while paused) changes
    // nothing more.
    if (scid != kRunning) return;
    scid = kHalted;
    infos = summary;
    oneShot(beso, kCrashClip);
    crashFeedback();
    rt().routines.start(*this, crashRoutine());
}

// The hit: sparks from the rider, the rider thrown off the scooter, a short
// shake of the camera and a white flash (the last two not with reduced motion).
void GameCameraManager::crashFeedback() {
    eng::GameObject* scooter = sceneRoot()->find("h/v/s/chr");
    eng::GameObject* col = scooter ? scooter->child("col") : nullptr;
    if (auto* e = col ? col->get<eng::ParticleEmitter>() : nullptr) e->burst();
    eng::send(scooter ? scooter->find("vhr/moto") : nullptr, "Crash"_n);
    rt().effects.shake(kCrashShake, kCrashShakeSeconds);
    rt().effects.flash(kCrashFlashSeconds);
}

eng::Routine GameCameraManager::crashRoutine() {
    co_await eng::WaitSeconds{kOfferDelay};
    cleanBar();
    // After a continue bought by video, or after the last price, no offer.
    if (rt().store().getInt("countinue") > 0 || gopizza > 10) {
        finish();
    } else {
        offerContinue();
    }
}

void GameCameraManager::offerContinue() {
    panels::hide(panel("onfree"));
    eng::GameObject* offer = panel("continue");
    panels::show(offer);
    PlaySos(2);
    gopizza = gopizza == 0 ? 1 : gopizza == 1 ? 2 : gopizza == 2 ? 4 : gopizza == 4 ? 8 : kLastPrice;
    eng::send(offer, "PizzaCount"_n, gopizza);
}

void GameCameraManager::Goon() {
    if (scid != kHalted) return;
    playLane("wait"_n, 0);
    scid = kRunning;
    roid = 0;
    eng::send(road, "ClearRoad"_n);
    ClassValues& v = values();
    v.runtype = kRiding;
    v.isMagnet = 0;
    // The score counts again, even if the window lost its focus while the
    // offer was up (that marks the run as paused).
    v.gameid = 0;
    eng::send(bares, "EndCleared"_n);  // the boosters the crash stopped are over
    eng::send(sceneRoot(), "GoonAfterContinue"_n);
    panels::show(panel("onfree"));
}

void GameCameraManager::finish() {
    if (scid != kHalted) return;
    scid = kFinished;
    const bool newRecord = infos.size() > 0 && infos[0] > rt().store().getInt("record");
    AddWins();
    // A mission run that ends in a crash ends on the mission panels.
    if (missionRun()) {
        EndMissionMode();
        return;
    }
    WriteFinalScene();
    if (newRecord) eng::send(endCnvs, "CheckHighScore"_n);
}

bool GameCameraManager::missionRun() const { return isMission(rt().store().getInt("missid")); }

void GameCameraManager::AddWins() {
    eng::KeyValueStore& store = rt().store();
    if (infos.size() < 2) return;
    {
        eng::StoreBatch run(store);  // the record and both coin totals together
        if (infos[0] > store.getInt("record")) store.setInt("record", infos[0]);
        store.setInt("gold", addSaturated(store.getInt("gold"), infos[1]));
        store.setInt("ttlgld", addSaturated(store.getInt("ttlgld"), infos[1]));
        clearRunJournal(store);  // stored: nothing left to credit
    }
    store.keepBackup();  // a good copy of the profile as each run leaves it
    eng::send(gameCnvs, "SaveAchValues"_n);
}

void GameCameraManager::WriteFinalScene() {
    panels::hide(gameCnvs.get());
    panels::hide(road.get());
    eng::GameObject* results = endCnvs.get();
    if (!results) return;
    results->setActive(true);
    eng::send(results, "SetStatics"_n, eng::MessageArg{infos});

    // The chosen rider and scooter stand on the results screen.
    eng::GameObject* head = results->child("head");
    eng::GameObject* stand = head ? head->child("chr") : nullptr;
    eng::GameObject* model = sceneRoot()->find("h/v/s/chr/vhr");
    if (stand && model) {
        model->setParent(stand, false);
        model->setLocalPosition({0, 0, 0});
        model->setLocalEuler({0, 0, 0});
        model->setLocalScale({10, 10, 10});
        // The shadow (moto/sha) stays as it is: a flat box under the wheels
        // that already lies right under the standing model.
        eng::send(model->child("moto"), "EnableMotoAnim"_n);
    }
    if (auto* a = head ? head->get<eng::Animator>() : nullptr) a->setEnabled(true);
}

// ---- pause ------------------------------------------------------------------

void GameCameraManager::SetGamePause() {
    // Once the mission is won there is nothing left to pause.
    if (scid != kRunning || missionEnded_) return;
    scid = kHalted;
    eng::send(road, "CheckMovable"_n);
    eng::send(sceneRoot(), "SetResume"_n);
    showPausePanel();
    cleanBar();
}

void GameCameraManager::GamePaused(const std::vector<int>&) {
    if (scid != kRunning || missionEnded_) return;
    eng::send(sceneRoot(), "SetResume"_n);
    scid = kHalted;
    showPausePanel();
    cleanBar();
}

// A mission run pauses on the mission pause panel, with the progress so far.
void GameCameraManager::showPausePanel() {
    if (!missionRun()) {
        panels::show(panel("pause"));
        return;
    }
    if (auto* rider = sceneRoot()->find("h/v/s/chr/col"))
        if (auto* col = rider->get<CharColliderController>()) infos = col->summary();
    PauseMissionMode();
}

void GameCameraManager::SetAutoPause() {
    if (scid != kRunning) return;
    scid = kHalted;
    eng::send(road, "CheckMovable"_n);
    eng::send(sceneRoot(), "SetResume"_n);
}

void GameCameraManager::resume(bool showHud) {
    if (scid != kHalted) return;
    eng::send(sceneRoot(), "NotResume"_n);
    scid = kRunning;
    if (showHud) panels::show(panel("onfree"));
    values().runtype = kRiding;
    eng::send(bares, "EndCleared"_n);  // the boosters the pause stopped are over
    eng::send(road, "PlayMovable"_n);
}

void GameCameraManager::Resumed() { resume(true); }

void GameCameraManager::AutoResumed() { resume(false); }

// ---- mission success --------------------------------------------------------

void GameCameraManager::missionCelebration() {
    missionEnded_ = true;
    cleanBar();
    play("missuc"_n);
    if (eng::GameObject* confetti = rt().resources.prefab("objects/confet")) {
        eng::GameObject* c = rt().world.instantiate(*confetti, &object());
        c->setLocalPosition({0, 0, 0});
        c->setLocalEuler({0, 0, 0});
    }
    eng::send(sceneRoot(), "MissFinished"_n);
}

void GameCameraManager::MissSucc(const std::vector<int>& summary) {
    infos = summary;
    eng::send(gameCnvs, "GetLevelUpAd"_n);
    AddWins();
    eng::send(sceneRoot(), "AfterMuccess"_n);
    const int mission = rt().store().getInt("missid");
    if (std::find(std::begin(kRewardMissions), std::end(kRewardMissions), mission) != std::end(kRewardMissions)) {
        panels::hide(panel("onfree"));
        panels::show(panel("reward"));  // its closing sends SetReward
        return;
    }
    SetReward();
}

void GameCameraManager::fillMissionStats() {
    const MissionGoal goal = missionGoal(rt().store().getInt("missid"));
    const auto info = [this](std::size_t i) { return i < infos.size() ? infos[i] : 0; };
    const int progress = rt().store().getInt("missid") == kCoinProgressMission ? info(1) : info(2);
    mms = {goal.kind, goal.target, progress, info(0), info(1)};
}

void GameCameraManager::raiseMission() {
    eng::KeyValueStore& store = rt().store();
    unlockNextMission(store, store.getInt("missid"));
}

void GameCameraManager::showMissionPanel(const char* name) {
    eng::GameObject* p = panel(name);
    panels::show(p);
    eng::send(p, "SetStatics"_n, eng::MessageArg{mms});
}

void GameCameraManager::SetReward() {
    panels::hide(panel("reward"));
    fillMissionStats();
    raiseMission();
    panels::hide(panel("onfree"));
    showMissionPanel("mssnsuccess");
}

void GameCameraManager::EndMissionMode() {
    missionEnded_ = true;
    fillMissionStats();
    panels::hide(panel("onfree"));
    if (mms[2] >= mms[1]) {
        raiseMission();
        showMissionPanel("mssnsuccess");
    } else {
        showMissionPanel("mssnfail");
    }
}

void GameCameraManager::PauseMissionMode() {
    fillMissionStats();
    panels::hide(panel("onfree"));
    showMissionPanel("mause");
}

// ---- boosters ---------------------------------------------------------------

int* GameCameraManager::boosterFlag(int code) {
    switch (code) {
        case 1: return &values().isMagnet;
        case 2: return &isshi;
        case 3: return &istim;
        case 4: return &isgx2;
        case 5: return &issx2;
        default: return nullptr;
    }
}

void GameCameraManager::DrawBar(int code) {
    int* flag = boosterFlag(code);
    if (!flag) return;
    if (*flag == 1) {
        eng::send(bares, "EnergyFilled"_n, code);  // the running bar fills up again
        return;
    }
    *flag = 1;
    static const eng::Name kShow[] = {"ShowMagnet"_n, "ShowShield"_n, "ShowClock"_n, "ShowGouble"_n,
                                          "ShowSouble"_n};
    eng::send(bares, kShow[code - 1]);
    ++bocnt;
}

void GameCameraManager::FiniBar(int code) {
    bocnt = std::max(0, bocnt - 1);
    if (int* flag = boosterFlag(code)) *flag = 0;
    oneShot(btnso, kBoosterEndedClip);
}

void GameCameraManager::cleanBar() {
    if (bocnt > 0) eng::send(bares, "ClearBars"_n);
}

// ---- sounds and timed checks ------------------------------------------------

void GameCameraManager::oneShot(eng::CompRef<eng::AudioSource>& source, int clip) {
    eng::AudioSource* s = source.get();
    if (s && clps.size() > static_cast<std::size_t>(clip)) s->playOneShot(clps[static_cast<std::size_t>(clip)]);
}

void GameCameraManager::PlaySos(int code) {
    eng::AudioSource* first = btnso.get();
    eng::AudioSource* second = beso.get();
    switch (code) {
        case 1:
            if (first) first->play();
            break;
        case 2:
            if (second) second->play();
            break;
        case 3:
            if (first) first->play();
            if (second) second->play();
            break;
        case 4:
            if (second) {
                second->clip = cntclp;
                second->play();
            }
            break;
        case 6: oneShot(beso, kStingClip); break;
        default: break;
    }
}

void GameCameraManager::PlayMagic() { rt().routines.start(*this, magicRoutine()); }

eng::Routine GameCameraManager::magicRoutine() {
    co_await eng::WaitSeconds{0.5f};
    oneShot(btnso, kMagicClip);
}

void GameCameraManager::CheckInterAdShown() { rt().routines.start(*this, interstitialCheck()); }

// An interstitial asked for that never showed up: go on to the results.
eng::Routine GameCameraManager::interstitialCheck() {
    co_await eng::WaitSeconds{2};
    if (values().interAdState == 1) values().interAdState = 4;
}

}  // namespace game
