#include "game/rider/coin_controller.h"

#include <cmath>
#include <cstdlib>

#include "engine/runtime.h"
#include "game/core/class_values.h"

namespace game {

void CoinController::describe(eng::ClassBuilder<CoinController>& b) {
    b.field("state", &CoinController::state);
    b.field("ax", &CoinController::ax);
    b.field("ireal", &CoinController::ireal);
}

ClassValues& CoinController::values() const { return rt().context<ClassValues>(); }

void CoinController::start() {
    if (object().name() == "coin") {
        // Coins coming alive one after another start a little further round,
        // so a line of coins never turns in step.
        ClassValues& v = values();
        ax = v.coinRx;
        v.coinRx += kPhaseStep;
        if (v.coinRx > kPhaseWrap) v.coinRx = 0;
    } else {
        ireal = 2;
    }
    findTarget();
}

// "mac" on the rider's holder: three levels above the main camera is the
// vehicle head, and the holder lies below it.
void CoinController::findTarget() {
    eng::GameObject* cam = rt().mainCamera();
    eng::GameObject* head = cam ? cam->ancestor(3) : nullptr;
    cern = eng::ObjRef(head ? head->find("s/chr/vhr/mac") : nullptr);
}

void CoinController::update() {
    spin();
    magnet();
    doubles();
}

void CoinController::spin() {
    ax = (ax + kSpinStep) % 360;
    object().setLocalEuler({0, static_cast<float>(ax), 0});
}

void CoinController::magnet() {
    const bool on = values().isMagnet == 1;
    if (!on && state != kFlying) {
        if (state == kWatching) state = kIdle;
        return;
    }
    const eng::GameObject* target = cern.get();
    if (!target) return;
    if (state == kFlying) {
        fly(*target);
    } else if (state == kIdle) {
        state = kWatching;
    } else if (inReach(*target)) {
        state = kFlying;
    }
}

bool CoinController::inReach(const eng::GameObject& target) const {
    const eng::Vec3 p = object().worldPosition();
    const eng::Vec3 t = target.worldPosition();
    const int dist = static_cast<int>(eng::distance(p, t));
    const int rise = static_cast<int>(p.y - t.y);
    return dist < kMagnetReach && std::abs(rise) <= kMagnetHeight;
}

// Straight at the target, a little faster every frame; it lands on the target
// when that is nearer than one step.
void CoinController::fly(const eng::GameObject& target) {
    speed += kSpeedStep;
    const eng::Vec3 p = object().worldPosition();
    const eng::Vec3 t = target.worldPosition();
    const eng::Vec3 d = t - p;
    const float len = d.length();
    const float step = static_cast<float>(speed);
    object().setWorldPosition(len <= step ? t : p + d * (step / len));
}

void CoinController::doubles() {
    const int gmp = values().gmp;
    if (gmp == 2 && tgmp == 0) {
        tgmp = 2;
        if (ireal == 0) makeDouble();
    } else if (gmp == 0 && tgmp == 2) {
        tgmp = 0;
        dropDouble();
    }
}

void CoinController::shift(float dx, float dz) {
    const eng::Vec3 p = object().localPosition();
    object().setLocalPosition({p.x + dx, p.y, p.z + dz});
}

// The double is a fresh coin from the coin template, turned as this one is.
// (A copy of the live coin would also copy its volume's place in the physics
// world, which the copy must not share.)
void CoinController::makeDouble() {
    eng::GameObject* proto = rt().resources.prefab(kCoinTemplate);
    if (!proto) return;
    eng::GameObject* copy = rt().world.instantiate(*proto, object().parent());
    // Named "c": a double never makes a double of its own.
    copy->setName("c");
    copy->setLocalScale({1, 1, 1});
    const eng::Vec3 p = object().localPosition();
    copy->setLocalPosition({p.x + kDoubleAhead, p.y, p.z + kDoubleSide});
    copy->setLocalEuler(object().localEuler());
    icpy = eng::ObjRef(copy);
    // The double counts itself as its own double, so it goes when the booster
    // ends even after its coin was taken.
    if (auto* c = copy->get<CoinController>()) {
        c->ax = ax;
        c->tgmp = tgmp;
        c->icpy = eng::ObjRef(copy);
    }
    shift(0, -kDoubleSide);
}

void CoinController::dropDouble() {
    if (eng::GameObject* copy = icpy.get()) rt().world.destroy(copy);
    icpy = eng::ObjRef(nullptr);
    shift(0, kDoubleSide);
}

}  // namespace game
