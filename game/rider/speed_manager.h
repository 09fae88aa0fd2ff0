#pragma once
// Moves the whole rider forward along +x, frame by frame, and stops, slows,
// speeds up or throws it back when the run, the input or the vehicle head
// tell it to. On the rider root.
#include "engine/core/class_info.h"
#include "engine/time/routines.h"

namespace game {

struct ClassValues;

class SpeedManager final : public eng::ComponentOf<SpeedManager> {
public:
    static constexpr const char* kClassName = "SpeedManager";
    static void describe(eng::ClassBuilder<SpeedManager>& b);

    static constexpr int kRideSpeed = 11;
    static constexpr int kNitroSpeed = 20;
    static constexpr int kSlowSpeed = 4;
    static constexpr int kRunCounterCap = 800;  // "kvpic" stops one below this
    static constexpr float kColumnSetBack = 800;

    // -1 stopped; 0 or 1 riding at spd; 4 riding at nitro speed. The scene
    // gives the first value, so a rider set to 1 rides from the first frame.
    int state = 1;
    int spd = kRideSpeed;
    int ospd = kRideSpeed;  // the riding speed kept while slowed
    eng::ObjRef scooter;    // h/v/s/chr, found on first use

    void awake() override;
    void update() override;

    void GoGo();
    void Stay();
    void Resumed();
    void AfterSuccess();
    void EnableNitroSpeed();
    void DisableNitroSpeed();
    void MissFinished();
    void HighSpeed();
    void GoonAfterContinue();
    void CdComeBack();
    void PassiveDriver();
    void ActiveDriver();
    void CloseDriver();

private:
    ClassValues& values() const;
    eng::GameObject* scooterObject();
    void moveBack(float units);
    // The throw-back after a crash: twenty steps, one a frame, each a quarter
    // shorter than the one before.
    eng::Routine pushBack();
};

}  // namespace game
