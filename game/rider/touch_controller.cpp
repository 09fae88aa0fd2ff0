/*
 * Turns the first touch or a key press into a numeric strip code sent to chr, and mirrors run
 * messages into gameState and onto the rider's other components. Each frame update reads the keys
 * and then the touch; a swipe goes through moveOnX or moveOnY, and the code depends on the vehicle
 * state in ClassValues and a side probe. A press sets m_isHoldActive and a move clears it, so
 * dragging on gives no second move. The swipe limits fit the screen only once start has run.
 */
#include "game/rider/touch_controller.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/runtime.h"
#include "game/core/class_values.h"

namespace game {

using namespace eng::literals;

void TouchController::describe(eng::ClassBuilder<TouchController>& b) {
    b.field("swso", &TouchController::swso);
    b.field("juso", &TouchController::juso);
    b.field("crsh", &TouchController::crsh);
    b.field("cnvs", &TouchController::cnvs);
    b.field("vhead", &TouchController::vhead);
    b.field("triger", &TouchController::triger);
    b.field("chr", &TouchController::chr);
    b.field("moto", &TouchController::moto);
    b.field("ride", &TouchController::ride);
    b.field("gameState", &TouchController::gameState);
    b.message<&TouchController::SetStay>("SetStay");
    b.message<&TouchController::SetResume>("SetResume");
    b.message<&TouchController::NotResume>("NotResume");
    b.message<&TouchController::SetGoGo>("SetGoGo");
    b.message<&TouchController::NoTouch>("NoTouch");
    b.message<&TouchController::AbleTouch>("AbleTouch");
    b.message<&TouchController::AfterMuccess>("AfterMuccess");
    b.message<&TouchController::EnableMotoAnim>("EnableMotoAnim");
    b.message<&TouchController::DisableMotoAnim>("DisableMotoAnim");
    b.message<&TouchController::GetCanvasItems>("GetCanvasItems");
    b.message<&TouchController::CheckSideCrash>("CheckSideCrash");
}

ClassValues& TouchController::values() const { return rt().context<ClassValues>(); }

void TouchController::awake() { rt().clock.setTargetFrameRate(60); }

void TouchController::start() {
    buildScooter();
    readThresholds();
}

// A saved id outside 0 to 3 falls back to model 0, so a stored 7 loads kvmoto/mo0. Without the
// prefab or the holder nothing is built and moto keeps its scene value, but CheckScooter is still
// sent.
void TouchController::buildScooter() {
    const int id = scooterId(rt().store().getInt("scoud"));
    eng::GameObject* proto = rt().resources.prefab("kvmoto/mo" + std::to_string(id));
    eng::GameObject* holder = vhead.get();
    if (proto && holder) {
        eng::GameObject* m = rt().world.instantiate(*proto, holder);
        m->setName("moto");
        m->setLocalPosition({0, 0, 0});
        m->setLocalEuler({0, 0, 0});
        m->setLocalScale({1, 1, 1});
        moto = eng::ObjRef(m);
        // The probe goes under the new model so that it travels with it; its position, angles and
        // scale are set after the parent because they are local to it.
        if (eng::GameObject* t = triger.get()) {
            t->setParent(m);
            t->setLocalPosition(kTrigerPos);
            t->setLocalEuler({0, 0, 0});
            t->setLocalScale({1, 1, 1});
        }
    }
    eng::send(chr, "CheckScooter"_n);
}

// Integer division, so the limits are whole pixels: on a 1080 by 1920 screen a drag needs more
// than 90 across or 120 up or down, a flick on release more than 54 or 80, and a press must start
// above 40.
void TouchController::readThresholds() {
    const int w = rt().input.screenWidth();
    const int h = rt().input.screenHeight();
    swipLmtx = w / 12;
    swipLmty = h / 16;
    swipex = w / 20;
    swipey = h / 24;
    ydlim = h / 48;
}

void TouchController::update() {
    if (gameState < 0) return;
    readKeys();
    readTouch();
}

void TouchController::readKeys() {
    const eng::InputState& in = rt().input;
    if (in.keyDown(eng::Key::A)) moveOnX(-1, false);
    if (in.keyDown(eng::Key::D)) moveOnX(1, false);
    if (in.keyDown(eng::Key::W)) setJumpState();
    if (in.keyDown(eng::Key::S)) setStrip(-2);
}

void TouchController::readTouch() {
    const eng::InputState& in = rt().input;
    if (in.touchCount() == 0) {
        m_isHoldActive = false;
        return;
    }
    const eng::Touch& t = in.touches().front();
    // The start point is stored only for a press above ydlim, so a touch that begins in the lowest
    // band of the screen opens no hold.
    if (t.phase == eng::TouchPhase::Began && !m_isHoldActive && t.position.y > static_cast<float>(ydlim)) {
        m_isHoldActive = true;
        m_firstPressPos = t.position;
    }
    const float dx = t.position.x - m_firstPressPos.x;
    const float dy = t.position.y - m_firstPressPos.y;
    if (m_isHoldActive && t.phase == eng::TouchPhase::Moved) {
        // One move per hold; sideways wins over up and down.
        if (std::fabs(dx) > static_cast<float>(swipLmtx)) moveOnX(dx, true);
        else if (std::fabs(dy) > static_cast<float>(swipLmty)) moveOnY(dy);
        return;
    }
    const bool lifted = t.phase == eng::TouchPhase::Ended && m_isHoldActive;
    if (lifted || t.phase == eng::TouchPhase::Canceled) {
        // A short flick that never passed the moving thresholds.
        if (std::fabs(dx) > static_cast<float>(swipex)) moveOnX(dx, true);
        // moveOnX clears the hold, so a diagonal flick that already moved sideways does not also
        // send an up or down move.
        if (m_isHoldActive && std::fabs(dy) > static_cast<float>(swipey)) moveOnY(dy);
    }
}

// Picks the code family for moveOnX: 4 when vState is 4, without casting a ray; 2 when the ray
// along ride's local -z meets something tagged side within 40 units; otherwise 0, also when ride
// is unset.
int TouchController::checkUpSide() const {
    if (values().vState == 4) return 4;
    const eng::GameObject* from = ride.get();
    if (!from) return 0;
    const auto hit = rt().physics.raycast(from->worldPosition(), from->worldDirection({0, 0, -1}), kSideProbeLength);
    return hit && hit->object->hasTag("side") ? 2 : 0;
}

// Only the sign of dx matters here, which is why the keys pass -1 and 1. A move to the right sends
// 62 beside a side hit, 72 in vState 4 and 1 otherwise.
void TouchController::moveOnX(float dx, bool withSound) {
    m_isHoldActive = false;
    if (withSound && swso) swso->play();
    const bool right = dx > 0;
    switch (checkUpSide()) {
        case 2: setStrip(right ? 62 : 61); break;
        case 4: setStrip(right ? 72 : 71); break;
        default: setStrip(right ? 1 : -1); break;
    }
}

void TouchController::moveOnY(float dy) {
    m_isHoldActive = false;
    if (dy > 0) {
        setJumpState();
        return;
    }
    setStrip(-2);
    if (swso) swso->play();
}

// vState 1 returns early, so neither code 2 nor the jump sound goes out there.
void TouchController::setJumpState() {
    const int vState = values().vState;
    if (vState == 1) {
        // Climbing onto a roof: only a little hop of the whole rider.
        if (eng::GameObject* h = object().child("h"))
            if (auto* a = h->get<eng::Animator>()) a->play("bjmp"_n);
        return;
    }
    setStrip(2);
    if (juso) juso->play();
    if (vState == 2) {
        // On a roof the vehicle head checks whether there is roof under the jump.
        eng::send(object().find("h/v"), "CheckJumpOnBus"_n);
    }
}

void TouchController::setStrip(int code) { eng::send(chr, "SetStrip"_n, code); }

void TouchController::setMotoAnimator(bool on) {
    if (eng::GameObject* m = moto.get())
        if (auto* a = m->get<eng::Animator>()) a->setEnabled(on);
}

void TouchController::SetStay() {
    gameState = -1;
    eng::send(&object(), "Stay"_n);
}

// The counterpart of NotResume: this turns input off and stops the model's animator, NotResume
// turns both on again and sends GoGo.
void TouchController::SetResume() {
    gameState = -1;
    eng::send(&object(), "Resumed"_n);
    setMotoAnimator(false);
}

void TouchController::NotResume() {
    gameState = 0;
    eng::send(&object(), "GoGo"_n);
    setMotoAnimator(true);
}

void TouchController::SetGoGo() {
    gameState = 0;
    eng::send(&object(), "GoGo"_n);
}

void TouchController::NoTouch() { gameState = -1; }

void TouchController::AbleTouch() {
    gameState = 0;
    eng::send(moto, "EnableMotoAnim"_n);
}

void TouchController::AfterMuccess() {
    gameState = -1;
    eng::send(&object(), "AfterSuccess"_n);
}

void TouchController::EnableMotoAnim() { eng::send(moto, "EnableMotoAnim"_n); }

void TouchController::DisableMotoAnim() { eng::send(moto, "DisableMotoAnim"_n); }

void TouchController::GetCanvasItems(eng::GameObject* asker) { eng::send(asker, "SetCanvasItems"_n, cnvs.get()); }

// The animator state on chr tells which lane change is under way, and each of the four has its own
// code, 40 to 43; in any other state, or without an animator, nothing is sent.
void TouchController::CheckSideCrash() {
    const eng::GameObject* s = chr.get();
    const auto* a = s ? s->get<eng::Animator>() : nullptr;
    if (!a) return;
    const eng::Name state = a->currentState();
    if (state == "left"_n) setStrip(40);
    else if (state == "mright"_n) setStrip(41);
    else if (state == "right"_n) setStrip(42);
    else if (state == "mleft"_n) setStrip(43);
}

}  // namespace game
