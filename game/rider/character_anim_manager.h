#pragma once
// On the scooter model: builds the chosen rider character on the scooter and
// turns character codes (lean, jump, duck, fall, high jump, win) into states
// of the model's and the character's animators. What a code plays depends on
// the state the model is in, so a move that arrives in the middle of another
// blends into a sensible follow-up. It also tells the rider's trigger volume
// when a jump or a duck really starts, and runs and stops the wheels.
#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/class_info.h"
#include "engine/time/routines.h"

namespace game {

class CharacterAnimManager : public eng::ComponentOf<CharacterAnimManager> {
public:
    static constexpr const char* kClassName = "CharacterAnimManager";
    static void describe(eng::ClassBuilder<CharacterAnimManager>& b);

    static constexpr int kWinState = 7;

    eng::ObjRef mycll;                // the rider's trigger volume (found beside the holder when unset)
    eng::ObjRef cern;                 // anchor: the character goes under its parent
    std::vector<eng::ObjRef> tyrees;  // the two wheels, each with an animator
    eng::CompRef<eng::Animator> anim;  // own animator
    eng::CompRef<eng::Animator> drgn;  // the character's animator
    int state = 0;                    // 7 after the win animation
    int winOnLanding = 0;             // 1 when the win came during a high jump

    // Where the character sits for a character id (x is always 0).
    static eng::Vec3 characterOffset(int id);

    void awake() override;

    void SetChAnim(int code);
    void EnableMotoAnim();
    void DisableMotoAnim();
    void ClearForward();
    void CheckPown();
    void RunTyrees();
    // Clip event at the start of the model's "high": a ramp's high jump asks
    // the scooter object (through the holder) to take off too. A rocket ride
    // plays the same state but is lifted by the vehicle head instead.
    void StartHigh();
    // The run is lost: the scooter tips over and the rider is thrown off
    // ("crash" on both animators); EnableMotoAnim sets them riding again.
    void Crash();

private:
    void buildCharacter();
    eng::GameObject* collider();
    void playBoth(eng::Name state);
    void playOwn(eng::Name state);
    void jump();
    void duck();
    void setWheels(bool on);
    eng::Routine stopScooter();

    std::uint64_t stopRoutine_ = 0;
};

}  // namespace game
