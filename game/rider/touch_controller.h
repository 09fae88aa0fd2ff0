#pragma once
// On the rider root: turns swipes (and the keys A, D, W, S) into strip codes
// for the scooter object, switches input on and off for the run, builds the
// chosen scooter model at the start, and answers side hits during a lane
// change by throwing the scooter back to the lane it came from.
#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"

namespace game {

struct ClassValues;

class TouchController final : public eng::ComponentOf<TouchController> {
public:
    static constexpr const char* kClassName = "TouchController";
    static void describe(eng::ClassBuilder<TouchController>& b);

    static constexpr int kUnsetThreshold = 32;  // until the screen size is read
    static constexpr float kSideProbeLength = 40;
    // Where the vehicle head's roof probe sits on the scooter model: ahead of
    // the scooter (the model's +x), clear of the rider's own volumes.
    static constexpr eng::Vec3 kTrigerPos{30, 16, 0};

    // Set in the scene.
    eng::CompRef<eng::AudioSource> swso;  // swipe sound
    eng::CompRef<eng::AudioSource> juso;  // jump sound
    eng::SoundRef crsh;                   // crash sound, played by the run's camera
    eng::ObjRef cnvs;                     // the run HUD canvas
    eng::ObjRef vhead;                    // holder of the scooter model
    eng::ObjRef triger;                   // probe moved onto the model, when there is one
    eng::ObjRef chr;                      // the scooter object
    eng::ObjRef moto;                     // the model, built at start
    eng::ObjRef ride;                     // origin of the side probe ray

    int gameState = 0;  // 0 input on, -1 off
    int swipLmtx = kUnsetThreshold;
    int swipLmty = kUnsetThreshold;
    int swipex = kUnsetThreshold;
    int swipey = kUnsetThreshold;
    int ydlim = 0;
    bool m_isHoldActive = false;
    eng::Vec2 m_firstPressPos;

    void awake() override;
    void start() override;
    void update() override;

    void SetStay();
    void SetResume();
    void NotResume();
    void SetGoGo();
    void NoTouch();
    void AbleTouch();
    void AfterMuccess();
    void EnableMotoAnim();
    void DisableMotoAnim();
    void GetCanvasItems(eng::GameObject* asker);
    void CheckSideCrash();

    // The scooter the player chose in the scooter selection, 0 when unset or
    // out of range.
    static int scooterId(int saved) { return saved >= 0 && saved <= 3 ? saved : 0; }

private:
    ClassValues& values() const;
    void buildScooter();
    void readThresholds();
    void readKeys();
    void readTouch();
    void moveOnX(float dx, bool withSound);
    void moveOnY(float dy);
    void setJumpState();
    int checkUpSide() const;
    void setStrip(int code);
    void setMotoAnimator(bool on);
};

}  // namespace game
