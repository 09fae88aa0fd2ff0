/*
 * Drives its object along x by a fixed amount per update while state is not negative. Messages
 * switch state: 1 rides at spd, 4 at nitro speed, -1 stands still. After awake, spd changes only
 * between MissFinished and HighSpeed, with ospd holding the speed to return to. The push back
 * after a stop is a routine that shifts the same position over several steps, and lane resets are
 * sent to the scooter object further down the tree.
 */
#include "game/rider/speed_manager.h"

#include "engine/runtime.h"
#include "game/core/class_values.h"
#include "game/core/saturating.h"

namespace game {

using namespace eng::literals;

void SpeedManager::describe(eng::ClassBuilder<SpeedManager>& b) {
    b.field("state", &SpeedManager::state);
    b.field("spd", &SpeedManager::spd);
    b.field("ospd", &SpeedManager::ospd);
    b.field("scooter", &SpeedManager::scooter);
    b.message<&SpeedManager::GoGo>("GoGo");
    b.message<&SpeedManager::Stay>("Stay");
    b.message<&SpeedManager::Resumed>("Resumed");
    b.message<&SpeedManager::AfterSuccess>("AfterSuccess");
    b.message<&SpeedManager::EnableNitroSpeed>("EnableNitroSpeed");
    b.message<&SpeedManager::DisableNitroSpeed>("DisableNitroSpeed");
    b.message<&SpeedManager::MissFinished>("MissFinished");
    b.message<&SpeedManager::HighSpeed>("HighSpeed");
    b.message<&SpeedManager::GoonAfterContinue>("GoonAfterContinue");
    b.message<&SpeedManager::CdComeBack>("CdComeBack");
    b.message<&SpeedManager::PassiveDriver>("PassiveDriver");
    b.message<&SpeedManager::ActiveDriver>("ActiveDriver");
    b.message<&SpeedManager::CloseDriver>("CloseDriver");
}

ClassValues& SpeedManager::values() const { return rt().context<ClassValues>(); }

void SpeedManager::awake() {
    spd = kRideSpeed;
    ospd = kRideSpeed;
    values().motoSpeed = kRideSpeed;
    // Counts the runs started; nothing else reads it.
    eng::KeyValueStore& store = rt().store();
    const int runs = addSaturated(store.getInt("kvpic"), 1);
    // A sum that reaches the cap is not written, so the stored count stops at kRunCounterCap - 1.
    if (runs < kRunCounterCap) store.setInt("kvpic", runs);
}

void SpeedManager::update() {
    // Speed lines while the rider rides at nitro speed or under the magnet.
    rt().effects.wantSpeedLines(state == 4 || (state >= 0 && values().isMagnet == 1));
    // The return comes after the speed line request, so that a standing rider still reports that
    // none are wanted.
    if (state < 0) return;
    eng::Vec3 p = object().localPosition();
    // Nitro bypasses spd without changing it, so DisableNitroSpeed needs to restore only state.
    p.x += static_cast<float>(state == 4 ? kNitroSpeed : spd);
    object().setLocalPosition(p);
}

// Looked up on first use and then kept; an empty reference is looked up again. The result can be
// null.
eng::GameObject* SpeedManager::scooterObject() {
    if (!scooter) scooter = eng::ObjRef(object().find("h/v/s/chr"));
    return scooter.get();
}

void SpeedManager::moveBack(float units) {
    eng::Vec3 p = object().localPosition();
    p.x -= units;
    object().setLocalPosition(p);
}

// Each step is three quarters of the one before: 20, 15, 11.25 and so on, about 80 units over the
// 20 steps, or about 96 when starting from 24. crashType is read once at the beginning, and
// DisableMotoAnim goes out only after the last step.
eng::Routine SpeedManager::pushBack() {
    float w = values().crashType == 2 ? 24.0f : 20.0f;
    for (int i = 0; i < 20; ++i) {
        moveBack(w);
        w -= w / 4;
        co_await eng::WaitSeconds{0.001f};
    }
    eng::send(&object(), "DisableMotoAnim"_n);
}

void SpeedManager::GoGo() {
    state = 1;
    values().vehicleState = 0;
}

void SpeedManager::Stay() {
    // state goes negative before the routine starts, so update does not drive forward against the
    // push.
    state = -1;
    rt().routines.start(*this, pushBack());
}

void SpeedManager::Resumed() { state = -1; }

void SpeedManager::AfterSuccess() { state = -1; }

void SpeedManager::EnableNitroSpeed() { state = 4; }

void SpeedManager::DisableNitroSpeed() { state = 1; }

void SpeedManager::MissFinished() {
    // Saves the current speed for HighSpeed. A second call without HighSpeed in between would save
    // the slow speed and lose the riding one.
    ospd = spd;
    spd = kSlowSpeed;
    eng::send(&object(), "NoTouch"_n);
}

void SpeedManager::HighSpeed() {
    spd = ospd;
    eng::send(&object(), "AbleTouch"_n);
}

void SpeedManager::GoonAfterContinue() {
    state = 1;
    eng::GameObject* s = scooterObject();
    // Code 9 makes ScooterController play "null" and set its lane to the middle.
    eng::send(s, "SetStrip"_n, 9);
    eng::send(&object(), "AbleTouch"_n);
    if (values().crashType != 1) return;
    // A tunnel column stands in the lane: start again well before it, with
    // that column gone.
    moveBack(kColumnSetBack);
    if (s) eng::send(s->find("vhr/moto"), "ClearForward"_n);
}

// The same push back as Stay, but state is left as it is.
void SpeedManager::CdComeBack() { rt().routines.start(*this, pushBack()); }

void SpeedManager::PassiveDriver() { eng::send(scooterObject(), "SetStrip"_n, 9); }

void SpeedManager::ActiveDriver() {
    if (eng::GameObject* s = scooterObject()) s->setActive(true);
}

void SpeedManager::CloseDriver() {
    if (eng::GameObject* s = scooterObject()) s->setActive(false);
}

}  // namespace game
