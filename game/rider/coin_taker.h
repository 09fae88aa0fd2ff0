#pragma once
// The rider's pickup collector ("collector" beside the trigger volume): it
// takes the coins and pickups it touches, turns them into pickup codes for
// the rider's trigger volume (Takeid) and plays the coin sounds, a rising
// sequence while coins come one after another; a coin sparkles and a pickup
// bursts where it was taken.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/class_info.h"
#include "engine/fx/particle_emitter.h"

namespace eng {
class Volume;
}

namespace game {

class CoinTaker : public eng::ComponentOf<CoinTaker> {
public:
    static constexpr const char* kClassName = "CoinTaker";
    static void describe(eng::ClassBuilder<CoinTaker>& b);

    static constexpr int kClipCount = 9;
    static constexpr int kRunGapFrames = 6;  // more frames than this without a coin restart the sequence
    static constexpr int kCoinCode = 1;

    eng::ObjRef para;  // the rider's trigger volume, which receives Takeid
    eng::CompRef<eng::AudioSource> coso;  // coin sounds
    eng::CompRef<eng::ParticleEmitter> sparkle;  // a taken coin's sparkle
    eng::CompRef<eng::ParticleEmitter> burst;    // a taken pickup's burst
    eng::CompRef<eng::AudioSource> boso;  // pickup sound
    std::vector<eng::SoundRef> cfxs;      // the coin sequence
    int cotime = 32;  // frames since the last coin
    int coid = 0;     // next clip of the sequence
    int cobid = 0;    // 1 once a coin was taken while already touching
    int ox = 0;       // local x of the volume met last

    // The pickup code of a tag; 0 for anything that is no pickup (coins too).
    static int pickupCode(const std::string& tag);

    void start() override;
    void update() override;
    void onTriggerEnter(eng::Volume& other) override;
    void onTriggerStay(eng::Volume& other) override;

    void SetThis(const std::string& tag);

private:
    eng::AudioSource* makeSource(const char* prefab);
    void takeCoin(eng::GameObject& coin);
    void takePickup(eng::GameObject& pickup, int code);
    void remove(eng::GameObject& o);
    void followRider();
};

}  // namespace game
