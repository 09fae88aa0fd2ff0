#pragma once
// On every coin: it spins, flies to the rider while the magnet is on, and
// stands twice (a double named "c" beside it) while double coins run.
#include "engine/core/class_info.h"

namespace game {

struct ClassValues;

class CoinController : public eng::ComponentOf<CoinController> {
public:
    static constexpr const char* kClassName = "CoinController";
    static void describe(eng::ClassBuilder<CoinController>& b);

    static constexpr const char* kCoinTemplate = "items/coin";
    static constexpr int kSpinStep = 5;        // degrees a frame
    static constexpr int kPhaseStep = 20;      // spin phase between coins coming alive one after another
    static constexpr int kPhaseWrap = 350;
    static constexpr int kSpeedStep = 2;       // units a frame, every frame of the flight
    static constexpr int kMagnetReach = 440;
    static constexpr int kMagnetHeight = 63;   // height difference the magnet still pulls across
    static constexpr float kDoubleAhead = 10;  // where the double stands, from the coin's old place
    static constexpr float kDoubleSide = 4;    // each of the pair moves this far across the road

    enum MagnetState { kIdle = 0, kWatching = 1, kFlying = 2 };

    int state = kIdle;
    int ax = 0;      // spin angle, degrees
    int speed = 0;   // flying speed
    int ireal = 0;   // 2: makes no double (anything not named "coin")
    eng::ObjRef cern;  // where the magnet pulls the coin: the rider's "mac"
    int tgmp = 0;      // 2 while this coin's double stands
    eng::ObjRef icpy;  // the double

    void start() override;
    void update() override;

private:
    ClassValues& values() const;
    void findTarget();
    void spin();
    void magnet();
    bool inReach(const eng::GameObject& target) const;
    void fly(const eng::GameObject& target);
    void doubles();
    void makeDouble();
    void dropDouble();
    void shift(float dx, float dz);
};

}  // namespace game
