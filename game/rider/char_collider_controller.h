#pragma once
// The rider's main trigger volume ("col" under the scooter object): decides
// when a ride ends in a crash, counts score and coins, keeps the counters of
// the mission being played, applies picked-up bonuses and writes the score
// and coin numbers into the run HUD. The run's score, coins and run type are
// class-wide (point, collect, runtype, gmp).
#include <string>
#include <vector>

#include "engine/core/class_info.h"
#include "engine/ui/ui_elements.h"

namespace eng {
class Volume;
}

namespace game {

struct ClassValues;

class CharColliderController final : public eng::ComponentOf<CharColliderController> {
public:
    static constexpr const char* kClassName = "CharColliderController";
    static void describe(eng::ClassBuilder<CharColliderController>& b);

    // Local heights of the volume.
    static constexpr float kRideHeight = 8;
    static constexpr float kJumpHeight = 16;
    static constexpr float kDuckHeight = -2;
    static constexpr int kRaisedFrames = 40;
    static constexpr int kScoreTickFrames = 5;

    eng::ObjRef character;  // the scooter model (vhr/moto beside this volume when unset)
    eng::ObjRef ongmcnvs;   // the HUD part "onfree"
    eng::CompRef<eng::Text> scrTxt;
    eng::CompRef<eng::Text> gldTxt;
    eng::CompRef<eng::Text> mltTxt;  // the multiplier badge ("x2")
    int freem = 1;      // the player's lasting score multiplier
    int multiple = 3;   // score added per tick
    int gmultiple = 1;  // coins added per coin
    int mid = 0;        // mission of this run; 0 or less is a free run
    int mype = 0;       // goal kind
    int hdf = 0;        // goal target
    int upp = 0;        // jumps over "upper" markers
    int unn = 0;        // ducks under "under" markers
    int pie = 0;
    int mag = 0;
    int shie = 0;
    int ramp = 0;
    int colltime = 0;  // frames left before the volume returns to ride height
    int time = 0;      // frames of the score tick
    eng::ObjRef pilly;  // the tunnel column hit last

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter(eng::Volume& other) override;
    void onTriggerStay(eng::Volume& other) override;
    void onTriggerExit(eng::Volume& other) override;

    void SetCanvasItems(eng::GameObject* canvas);
    void Takeid(int code);
    void SetJump();
    void SetDown();
    void CatchWithHit();
    void SetPause();
    void CompTimeMssn();
    void FoundUp();
    void FoundUn();
    void BoostEnded(int code);
    void ClearForward();
    void RamColl();
    void Freedom();
    void MissSucc();
    // The run summary as a crash or a pause reports it: score, coins and the
    // mission's progress (the pizza pieces in a free run).
    std::vector<int> summary() const;

    bool missionRun() const { return mid > 0; }

private:
    ClassValues& values() const;
    eng::GameObject* model();
    eng::GameObject* vehicleHead() const;
    void setHeight(float y);
    void raise(float y);
    void writeHud();
    void scoreTick();
    int shownMultiplier_ = 0;  // what the badge shows (0: not written yet)
    // Pickups and markers the volume meets itself; false when the volume met
    // something of no interest to the mission counters.
    bool touch(eng::GameObject& other);
    void crashRules(eng::GameObject& other);
    void crash(int crashType);
    int missionProgress() const;
    void missionCheck();
    void completeMission();
    void setVolume(bool on);

    double loadTime_ = 0;  // game time when the run scene came alive
};

}  // namespace game
