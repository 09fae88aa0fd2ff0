#pragma once
// The vehicle head ("v" under the rider's "h", parent of "s"): the rider's
// state on vehicles, class-wide as vState. It climbs onto roofs at a ramp,
// rides them while its probes find roof below, drops off where the roof
// ends (and lands again on a roof found on the way down), jumps on roofs and
// rides rockets at nitro speed. Its animator lifts "s" (the scooter and its
// volumes) and "eye" (the camera) together; the clips' events come back here.
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/core/math.h"
#include "engine/core/name.h"
#include "engine/time/routines.h"

namespace eng {
class Animator;
}

namespace game {

struct ClassValues;

class VHeadManager : public eng::ComponentOf<VHeadManager> {
public:
    static constexpr const char* kClassName = "VHeadManager";
    static void describe(eng::ClassBuilder<VHeadManager>& b);

    static constexpr float kRoofProbe = 32;  // roof below a riding or jumping rider
    static constexpr float kLandProbe = 24;  // a roof below a dropping rider
    static constexpr int kRocketBonus = 500;
    static constexpr float kRoofJumpSeconds = 1.4f;  // CheckUpTrain

    eng::ObjRef triger;  // the probe on the scooter model, with its child "pt"
    eng::ObjRef npt;     // the probe of a dropping rider
    eng::ObjRef meScore;  // the HUD score panel, for the rocket's bonus
    eng::ObjRef nts;     // the nitro flame
    int jState = 0;      // 2 while jumping on a roof
    eng::CompRef<eng::AudioSource> sfx;
    eng::SoundRef clp;  // the rocket's roar

    void awake() override;
    void update() override;

    void SetUpTrain();
    void OnUpTrain();
    void NoUpTrain();
    void StartDownTrain();
    void CheckJumpOnBus();
    void CharJumpEnd();
    void CheckUpTrain();
    void CheckOnBus();
    void SetHigherRocket();
    void NoHigherRocket();
    void EnableNts();
    void DisableNts();
    void OnHighRocky();
    void NoHighRocky();

private:
    ClassValues& values() const;
    eng::Animator* animator() const;
    void play(eng::Name state);
    // Plays the climbing and falling clips at the riding speed's pace.
    void matchRidingPace();
    bool hitsBelow(const eng::GameObject* from, float length) const;
    bool roofBelow() const;
    void landIfRoof();
    void placeFlame(eng::GameObject* parent, eng::Vec3 pos, eng::Vec3 euler);
    eng::Routine roofJump();

    std::uint64_t roofJump_ = 0;
};

}  // namespace game
