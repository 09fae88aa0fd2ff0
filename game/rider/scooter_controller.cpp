#include "game/rider/scooter_controller.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/runtime.h"
#include "game/core/class_values.h"

namespace game {

using namespace eng::literals;

namespace {
constexpr int kNone = 0;  // no character or camera code
constexpr float kLaneWidth = 30;  // lane centres at z -30, 0, +30
constexpr int kAcross = 2, kUp = 1;  // the axes of the lane moves and of the high jump
}  // namespace

void ScooterController::describe(eng::ClassBuilder<ScooterController>& b) {
    b.field("chr", &ScooterController::chr);
    b.field("strip", &ScooterController::strip);
    b.field("ishigh", &ScooterController::ishigh);
    b.field("winOnLanding", &ScooterController::winOnLanding);
    b.message<&ScooterController::SetStrip>("SetStrip");
    b.message<&ScooterController::CheckScooter>("CheckScooter");
    b.message<&ScooterController::CheckPown>("CheckPown");
    b.message<&ScooterController::SetSco>("SetSco");
}

ClassValues& ScooterController::values() const { return rt().context<ClassValues>(); }

void ScooterController::awake() {
    anim = object().get<eng::Animator>();
    vhr = eng::ObjRef(object().child("vhr"));
    strip = 0;
}

void ScooterController::update() { settle(); }

// Moves the scooter on along the axes the current clip leaves alone. After
// uninterrupted moves it is already in its lane and on the road, and nothing
// changes.
void ScooterController::settle() {
    if (!anim || !anim->isActiveAndEnabled()) return;
    const eng::AnimState* clip = anim->currentStateData();
    if (!clip) return;
    const float reach = kSettleSpeed * rt().clock.deltaTime() * std::max(0.0f, anim->speed);
    const eng::Vec3 was = object().localPosition();
    eng::Vec3 p = was;
    if (!clip->writesOwn(eng::AnimChannel::Position, kAcross))
        p.z = eng::moveTowards(p.z, static_cast<float>(strip) * kLaneWidth, reach);
    if (!clip->writesOwn(eng::AnimChannel::Position, kUp)) p.y = eng::moveTowards(p.y, 0, reach);
    if (!(p == was)) object().setLocalPosition(p);
}

void ScooterController::play(const char* state) {
    if (anim) anim->play(state);
}

void ScooterController::playVhr(const char* state) {
    if (eng::Animator* a = vhr.get()) a->play(state);
}

void ScooterController::character(int code) {
    if (code != kNone) eng::send(chr, "SetChAnim"_n, code);
}

void ScooterController::camera(int code) {
    if (code != kNone) eng::send(rt().mainCamera(), "SetCmState"_n, code);
}

void ScooterController::move(const char* state, int newStrip, int characterCode, int cameraCode) {
    play(state);
    strip = newStrip;
    character(characterCode);
    camera(cameraCode);
}

void ScooterController::moveLeft(int characterCode, bool leanHolder) {
    if (strip == 1) {
        move("mleft", 0, characterCode, 4);
    } else if (strip == 0) {
        move("left", -1, characterCode, 1);
    } else {
        return;  // already in the left lane
    }
    if (leanHolder) playVhr("left");
}

void ScooterController::moveRight(int characterCode, bool leanHolder) {
    if (strip == -1) {
        move("mright", 0, characterCode, 2);
        if (leanHolder) playVhr("right");
    } else if (strip == 0 && values().vState != 4) {
        // No move to the right lane while riding a rocket.
        move("right", 1, characterCode, 3);
    }
}

void ScooterController::toRocketHead(const char* message) {
    // The main camera's grandparent passes it on to the vehicle head.
    eng::GameObject* cam = rt().mainCamera();
    eng::send(cam ? cam->grandparent() : nullptr, eng::Name(message));
}

void ScooterController::SetStrip(int code) {
    const bool high = ishigh == 1;
    switch (code) {
        case -1: if (!high) moveLeft(-1, false); break;
        case 1: if (!high) moveRight(1, false); break;
        case 61: moveLeft(kNone, false); break;  // beside a "side" object
        case 62: moveRight(kNone, false); break;
        case 71: moveLeft(kNone, true); break;   // on a rocket
        case 72: moveRight(kNone, true); break;
        case 2:
            if (high) break;
            playVhr("jump");
            character(2);
            break;
        case -2:
            if (!high) character(-2);
            break;
        case 3:
            if (high) break;
            play("high");
            ishigh = 1;
            camera(5);
            break;
        case 4:
            play("highdown");
            ishigh = 0;
            camera(6);
            if (winOnLanding == 1) celebrate();
            break;
        case 7:
            // A goal met in the air is celebrated on landing (CheckPown, or
            // the high jump's landing clip): the ride must end either way.
            if (high) {
                winOnLanding = 1;
                break;
            }
            celebrate();
            break;
        case 9:
            play("null");
            strip = 0;
            break;
        case 20:
            toRocketHead("SetHigherRocket");
            character(20);
            break;
        case 21:
            toRocketHead("NoHigherRocket");
            character(21);
            break;
        // Thrown back by a side hit in the middle of a lane change.
        case 40: move("hml", 0, 1, 40); break;
        case 41: move("hlm", -1, -1, 41); break;
        case 42: move("hmr", 0, -1, 42); break;
        case 43: move("hrm", 1, 1, 43); break;
        default: break;
    }
}

void ScooterController::CheckScooter() { chr = eng::ObjRef(object().find("vhr/moto")); }

void ScooterController::CheckPown() {
    if (!anim || !anim->inState("high")) return;
    play("highdown");
    camera(6);
    ishigh = 0;
    if (winOnLanding == 1) celebrate();
}

// The mission is won: the scooter turns on the spot ("missuc", whose end
// reports the success through MissionRelay) and the camera swings round.
void ScooterController::celebrate() {
    winOnLanding = 0;
    play("missuc");
    camera(7);
}

void ScooterController::SetSco() {
    eng::Vec3 p = object().localPosition();
    p.z = 0;
    object().setLocalPosition(p);
    // The middle of the road is the middle lane: the next lane key starts
    // from there, and the scooter is not taken back to the lane it was in.
    strip = 0;
}

}  // namespace game
