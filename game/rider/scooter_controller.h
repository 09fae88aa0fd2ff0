#pragma once
// On the scooter object (h/v/s/chr): keeps the lane the scooter rides in and
// answers strip codes by playing the lane animations, passing character codes
// to the scooter model and camera codes to the main camera. The lane moves
// live in the clips; the lane number is kept here.
//
// One animator plays one clip at a time, and the lane clips move the scooter
// across (z) while the high jump's clips lift it (y). When a clip cuts short
// one that drove the other axis (a lane key on the way down, a high jump in
// the middle of a lane change), the scooter goes on by itself, at the lane
// clips' speed, to the lane `strip` names and down to the road.
#include "engine/anim/animator.h"
#include "engine/core/class_info.h"

namespace game {

struct ClassValues;

class ScooterController final : public eng::ComponentOf<ScooterController> {
public:
    static constexpr const char* kClassName = "ScooterController";
    static void describe(eng::ClassBuilder<ScooterController>& b);

    eng::ObjRef chr;              // the scooter model vhr/moto, found on CheckScooter
    eng::Animator* anim = nullptr;  // own animator, taken in awake
    eng::CompRef<eng::Animator> vhr;  // the animator of the child "vhr"
    int strip = 0;   // -1 left, 0 middle, 1 right
    int ishigh = 0;  // 1 while a high jump runs
    int winOnLanding = 0;  // 1 when the mission was won during a high jump

    // Units a second on the way back to the lane or the road: a lane
    // change's 30 units in 0.25 s.
    static constexpr float kSettleSpeed = 120;

    void awake() override;
    void update() override;

    void SetStrip(int code);
    void CheckScooter();
    void CheckPown();
    void SetSco();

private:
    ClassValues& values() const;
    void play(const char* state);
    void settle();
    void playVhr(const char* state);
    void character(int code);
    void camera(int code);
    // A lane move: plays the state, moves to the lane and tells the model and
    // the camera (a code of 0 tells nobody).
    void move(const char* state, int newStrip, int characterCode, int cameraCode);
    void moveLeft(int characterCode, bool leanHolder);
    void moveRight(int characterCode, bool leanHolder);
    void toRocketHead(const char* message);
    void celebrate();
};

}  // namespace game
