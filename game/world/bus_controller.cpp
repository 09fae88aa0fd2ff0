/*
 * Starts a parked bus when the rider comes near and then keeps correcting its animator speed.
 * start() finds the rider's reference through the main camera's parent and fixes the start
 * distance; update() uses one frame counter for both phases, first to watch, then to steer.
 * BusOnZero arrives as a message and passes the horn request to the root object.
 */
#include "game/world/bus_controller.h"

#include <cstdlib>

#include "engine/anim/animator.h"
#include "engine/core/messages.h"
#include "engine/runtime.h"
#include "game/core/class_values.h"

namespace game {

using namespace eng::literals;

void BusController::describe(eng::ClassBuilder<BusController>& b) {
    b.field("state", &BusController::state);
    b.field("busSpeed", &BusController::busSpeed);
    b.message<&BusController::SetBusDriver>("SetBusDriver");
    b.message<&BusController::CalculateDistance>("CalculateDistance");
    b.message<&BusController::BusOnZero>("BusOnZero");
}

eng::Animator* BusController::animator() const { return object().get<eng::Animator>(); }

void BusController::start() {
    eng::GameObject* cam = rt().mainCamera();
    xref = eng::ObjRef(cam ? cam->parent() : nullptr);
    CalculateDistance();
}

void BusController::CalculateDistance() {
    busSpeed = 1;
    charDis = rt().context<ClassValues>().motoSpeed * 480 + 240;
}

// Without a rider this returns charDis itself, so the "closer than charDis" test in update() fails
// and the bus stays waiting.
int BusController::riderDistance() const {
    const eng::GameObject* rider = xref.get();
    if (!rider) return charDis;
    return static_cast<int>(eng::distance(object().worldPosition(), rider->worldPosition()));
}

void BusController::update() {
    if (state == 0) {
        if (++ccc < kWatchEvery) return;
        ccc = 0;
        if (riderDistance() < charDis) {
            SetBusDriver();
            state = 2;
        }
    } else if (state == 2) {
        if (++ccc < kSteerEvery) return;
        ccc = 0;
        steer();
    }
}

void BusController::SetBusDriver() {
    if (eng::GameObject* bead = object().child("bead")) bead->setActive(true);
    if (eng::Animator* a = animator()) {
        a->speed = busSpeed;
        a->setEnabled(true);
    }
}

void BusController::steer() {
    const eng::GameObject* bead = object().child("bead");
    if (!bead || charDis <= 0) return;
    const int b = static_cast<int>(bead->localPosition().x);
    if (b <= kSteerFrom) return;
    const int d = static_cast<int>(static_cast<float>(b) / kPathScale * 100);
    const int e = static_cast<int>(static_cast<float>(riderDistance()) / static_cast<float>(charDis) * 100);
    if (std::abs(d - e) < 2) return;
    // Scales the speed by the rider's covered share over the bus's own. With the bead at 2000, d
    // is 50; a rider with 60 percent left gives 40 / 50, so the bus, being ahead, drops to 0.8 of
    // its speed.
    busSpeed = busSpeed * static_cast<float>(100 - e) / static_cast<float>(100 - d);
    if (eng::Animator* a = animator()) a->speed = busSpeed;
}

void BusController::BusOnZero() {
    const eng::GameObject* rider = xref.get();
    if (rider && static_cast<int>(rider->worldPosition().y) < kHornHeight)
        eng::send(object().root(), "PlayBusHorn"_n);
}

}  // namespace game
